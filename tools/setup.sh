#!/usr/bin/env bash
# Installs what Marzipod needs to build and test on Debian 12: the Debian
# packages that are missing, then the npm packages when node_modules is
# missing or older than package-lock.json. Quick and quiet when everything
# is already there, so `make run` and `make test` call it every time.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# One row per Debian package, with what it is for.
packages=(
  g++                     # native compiler
  make
  cmake
  ninja-build
  rapidjson-dev           # JSON parser (header-only)
  libstb-dev              # stb_image: decodes pictures
  libgtest-dev            # GoogleTest
  libgmock-dev
  libbenchmark-dev        # Google Benchmark
  clang                   # compiler of the fuzz build
  libclang-rt-14-dev      # libFuzzer and the sanitizer runtimes for clang
  emscripten              # WebAssembly compiler
  binaryen                # emscripten's wasm optimiser
  chromium                # browser tests and the browser fallback of `make run`
  xvfb                    # desktop window tests without a display
  webkit2gtk-driver       # WebKitWebDriver: the window tests drive the real window
  dbus                    # the window tests' own session bus (a second start finds the window there)
  libglib2.0-bin          # gdbus: the window tests choose menu items through the bus
  python3-gi              # the window tests' stand-in for the desktop's settings portal
  x11-utils               # xwininfo: the window tests read the window's title and size
  fonts-noto-color-emoji  # the editor's icons are emoji
  libgtk-3-dev            # desktop host
  libwebkit2gtk-4.1-dev
  librsvg2-bin            # rsvg-convert: the PNG icons, rendered from the SVG at build time
  dpkg-dev                # dpkg-shlibdeps: the Debian package's library dependencies (make deb)
  lintian                 # checks the Debian package
  appstream               # appstreamcli: checks the software centre's description
  desktop-file-utils      # desktop-file-validate, update-desktop-database
  shared-mime-info        # update-mime-database: the game file type
)

missing=()
installed="$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${packages[@]}" 2>/dev/null || true)"
for package in "${packages[@]}"; do
  if ! grep -q "^${package} ii" <<<"$installed"; then
    missing+=("$package")
  fi
done
# Node.js may come from Debian (nodejs and npm) or from another Debian
# repository whose nodejs carries npm itself: only ask for it when the
# commands are absent.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "setup: these Debian packages are missing and only root can install them: ${missing[*]}" >&2
      exit 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt_options=(-o DPkg::Lock::Timeout=900 -o Acquire::Retries=3)
  "${sudo[@]}" apt-get "${apt_options[@]}" update -q
  "${sudo[@]}" apt-get "${apt_options[@]}" install -y -q "${missing[@]}" </dev/null
fi

# npm packages: reinstall exactly what package-lock.json says whenever it
# changed since the last install (its hash is kept inside node_modules).
cd "$root"
stamp=node_modules/.marzipod-package-lock.sha256
wanted="$(sha256sum package.json package-lock.json)"
if [[ ! -f $stamp || "$(cat "$stamp")" != "$wanted" ]]; then
  echo "setup: installing npm packages"
  npm ci --no-audit --no-fund --loglevel=error </dev/null
  printf '%s\n' "$wanted" >"$stamp"
fi
