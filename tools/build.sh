# shellcheck shell=bash
# What play, check and bench/run share. They source it from the project's root.

# shellcheck disable=SC2034  # read by the scripts that source this one
build_packages=(g++ cmake ninja-build pkgconf libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libvorbis-dev libsimpleini-dev)
# What art/render needs: first for the pictures, then for the sounds.
art_packages=(librsvg2-bin webp fontconfig fonts-quicksand fonts-ebgaramond
  abcmidi fluidsynth musescore-general-soundfont-small sox vorbis-tools)

# Installs those of the named Debian packages that are missing, and does nothing if none is.
require_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so make sure that you have the equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package; do
    if ! dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
  "${apt[@]}" update
  "${apt[@]}" install --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE-OPTION...]
build() {
  CMAKE_GENERATOR=Ninja cmake -S . -B "$1" --log-level=WARNING "${@:2}"
  cmake --build "$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}
