# The Debian packages that build, run and test the program. Sourced by the other scripts.
SPRAVKA_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n libsqlite3-dev libx11-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb openbox xdotool x11-xserver-utils x11-utils xauth fonts-dejavu-core fonts-dejavu-extra
  x11-xkb-utils sqlite3 imagemagick tesseract-ocr tesseract-ocr-eng tesseract-ocr-rus
  clang libclang-rt-dev
)

# Installs what is missing, through sudo when not root.
install_packages() {
  local missing=()
  for package in "${SPRAVKA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
