# What the scripts share: the Debian 12 packages that each job needs, how to get them, and how to answer --help. For
# the other scripts to source.

play_packages=(
  cmake g++ ninja-build python3 librsvg2-bin
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpugixml-dev nlohmann-json3-dev
  libasound2-dev libwayland-dev libmpg123-dev pkgconf
  libegl-mesa0 libgl1-mesa-dri libglx-mesa0
  xdg-utils
)
test_packages=("${play_packages[@]}" libgmock-dev libgtest-dev default-jdk-headless libx11-dev xdotool xvfb)
lint_packages=("${test_packages[@]}" clang-format clang-tidy)
fuzz_packages=("${test_packages[@]}" clang libclang-rt-14-dev)

# answer_help ARGUMENT...: with --help among them, prints the comment at the top of the script that calls it, which is
# that script's help, and succeeds; where the help cannot be written, it ends that script with status 1. Otherwise it
# fails, having printed nothing.
answer_help() {
  local argument
  for argument; do
    if [[ $argument == --help ]]; then
      sed -n '1d; /^#/!q; s/^# \{0,1\}//p' "${BASH_SOURCE[1]}" || exit 1
      return 0
    fi
  done
  return 1
}

# install_missing PURPOSE PACKAGE...: installs those of the packages that are not, saying first that PURPOSE (such as
# "build and play the game") needs them. Fails where they cannot be installed, having named the command that would.
install_missing() {
  local purpose=$1 package missing=() as_root=()
  shift
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed. To $purpose, these, or their like, are needed: $*" >&2
    return
  fi

  for package in "$@"; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "To $purpose, these packages are needed and not installed: ${missing[*]}" >&2
  if ((EUID != 0)); then
    # Without a terminal sudo cannot ask for a password, and where it is refused it would say only that. Before it
    # asks, the user has read what for.
    if ! command -v sudo >/dev/null ||
      ! { sudo -n true 2>/dev/null ||
        { { : </dev/tty; } 2>/dev/null && echo "Installing them with sudo:" >&2 && sudo -v; }; }; then
      echo "Whoever has root on this machine can install them with this command, run as root:" >&2
      echo "    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends" \
        "${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}
