# marzipod-editor: the GTK window with WebKitGTK around the editor page,
# which is compiled in as a GResource made from the page the WebAssembly
# build writes (build/editor/index.html): that build comes first.
enable_language(C)  # glib-compile-resources writes C
pkg_check_modules(MARZIPOD_DESKTOP REQUIRED IMPORTED_TARGET gtk+-3.0 webkit2gtk-4.1)
find_program(MARZIPOD_GLIB_COMPILE_RESOURCES glib-compile-resources REQUIRED)

get_filename_component(MARZIPOD_BUILD_ROOT ${CMAKE_BINARY_DIR} DIRECTORY)
set(MARZIPOD_EDITOR_PAGE ${MARZIPOD_BUILD_ROOT}/editor/index.html CACHE FILEPATH
    "The editor page compiled into marzipod-editor (written by the wasm build)")
get_filename_component(MARZIPOD_EDITOR_PAGE_FOLDER ${MARZIPOD_EDITOR_PAGE} DIRECTORY)
get_filename_component(MARZIPOD_EDITOR_PAGE_NAME ${MARZIPOD_EDITOR_PAGE} NAME)

set(MARZIPOD_PAGE_RESOURCES ${CMAKE_CURRENT_BINARY_DIR}/editor_page.gresource.xml)
set(MARZIPOD_PAGE_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/editor_page_resource.c)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/editor_page.gresource.xml.in ${MARZIPOD_PAGE_RESOURCES} @ONLY)
add_custom_command(
  OUTPUT ${MARZIPOD_PAGE_SOURCE}
  COMMAND ${MARZIPOD_GLIB_COMPILE_RESOURCES} --generate-source --c-name marzipod_editor_page
          --sourcedir=${MARZIPOD_EDITOR_PAGE_FOLDER} --sourcedir=${PROJECT_SOURCE_DIR}/assets
          --target=${MARZIPOD_PAGE_SOURCE} ${MARZIPOD_PAGE_RESOURCES}
  DEPENDS ${MARZIPOD_PAGE_RESOURCES} ${MARZIPOD_EDITOR_PAGE} ${PROJECT_SOURCE_DIR}/assets/marzipod_mark.svg
  COMMENT "Editor page resource"
  VERBATIM
)

add_executable(marzipod-editor
  automation.cpp
  call_channel.cpp
  editor_page.cpp
  editor_window.cpp
  main.cpp
  menu_bar.cpp
  native_dialogs.cpp
  page_events.cpp
  program.cpp
  ${MARZIPOD_PAGE_SOURCE}
)
target_include_directories(marzipod-editor SYSTEM PRIVATE ${MARZIPOD_THIRD_PARTY})
target_link_libraries(marzipod-editor PRIVATE marzipod_host PkgConfig::MARZIPOD_DESKTOP)
if(MARZIPOD_TOOL_DIR)
  set_target_properties(marzipod-editor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MARZIPOD_TOOL_DIR})
endif()

# `make install`: the program, its desktop entry, the game file type and
# the icons, so that a game file opens in Marzipod with a double-click.
include(GNUInstallDirs)
install(TARGETS marzipod-editor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT desktop)
install(FILES desktop/org.marzipod.Marzipod.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
install(FILES desktop/org.marzipod.Marzipod.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT desktop)
install(FILES ${PROJECT_SOURCE_DIR}/assets/marzipod_mark.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME org.marzipod.Marzipod.svg COMPONENT desktop)
install(FILES ${PROJECT_SOURCE_DIR}/assets/marzipod_mark.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes RENAME application-x-marzipod.svg
        COMPONENT desktop)
