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
  desktop_colour_scheme.cpp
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

target_compile_definitions(marzipod-editor PRIVATE MARZIPOD_VERSION="${PROJECT_VERSION}")
include(GNUInstallDirs)

# The icons: the mark for the program and a page with the mark for the
# game file type, each as drawn and rendered at the sizes menus, docks and
# file managers ask for. rsvg-convert renders them at build time.
find_program(MARZIPOD_RSVG_CONVERT rsvg-convert REQUIRED)
set(MARZIPOD_ICON_SIZES 16 24 32 48 64 128 256)
set(MARZIPOD_ICONS
    "${PROJECT_SOURCE_DIR}/assets/marzipod_mark.svg|apps|org.marzipod.Marzipod"
    "${CMAKE_CURRENT_SOURCE_DIR}/desktop/application-x-marzipod.svg|mimetypes|application-x-marzipod")
set(MARZIPOD_ICON_FILES)
foreach(icon ${MARZIPOD_ICONS})
  string(REPLACE "|" ";" icon ${icon})
  list(GET icon 0 drawing)
  list(GET icon 1 context)
  list(GET icon 2 name)
  install(FILES ${drawing} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/${context}
          RENAME ${name}.svg COMPONENT desktop)
  foreach(size ${MARZIPOD_ICON_SIZES})
    set(rendered ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${context}/${name}.png)
    add_custom_command(
      OUTPUT ${rendered}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${context}
      COMMAND ${MARZIPOD_RSVG_CONVERT} --width=${size} --height=${size} --output=${rendered} ${drawing}
      DEPENDS ${drawing}
      VERBATIM
    )
    list(APPEND MARZIPOD_ICON_FILES ${rendered})
    install(FILES ${rendered} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/${context}
            COMPONENT desktop)
  endforeach()
endforeach()
add_custom_target(marzipod_icons ALL DEPENDS ${MARZIPOD_ICON_FILES})

# The manual page, compressed as manual readers and Debian expect.
set(MARZIPOD_EDITOR_MANUAL ${CMAKE_CURRENT_BINARY_DIR}/marzipod-editor.1.gz)
add_custom_command(
  OUTPUT ${MARZIPOD_EDITOR_MANUAL}
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/desktop/marzipod-editor.1 > ${MARZIPOD_EDITOR_MANUAL}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/desktop/marzipod-editor.1
)
add_custom_target(marzipod_editor_manual ALL DEPENDS ${MARZIPOD_EDITOR_MANUAL})

# `make install` and the Debian package: the program, its desktop entry,
# the game file type, the software centre's description, the icons and the
# manual, so that Marzipod is in the menus and a game file opens in it with
# a double-click.
install(TARGETS marzipod-editor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT desktop)
install(FILES desktop/org.marzipod.Marzipod.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
install(FILES desktop/org.marzipod.Marzipod.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT desktop)
install(FILES desktop/org.marzipod.Marzipod.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)
install(FILES ${MARZIPOD_EDITOR_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT desktop)
