# Shared by ./run, ./dev and ./test, which source it after setting $root.

play_packages=(
    clang cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libglm-dev
    fonts-inter fonts-wqy-microhei fonts-noto-color-emoji fonts-noto-core
    libpugixml-dev nlohmann-json3-dev libutfcpp-dev libspdlog-dev libfmt-dev libcli11-dev
    libcurl4-openssl-dev libssl-dev libzip-dev ca-certificates
)
tool_packages=(libgtest-dev libgmock-dev libcpp-httplib-dev libclang-rt-dev llvm clang-format)
# A window on a machine without a desktop: an X server of its own.
display_packages=(xvfb xauth libgl1 libglx-mesa0)

# install PACKAGE...: installs those that are missing. Without apt it can only name them.
install() {
    if ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || echo "Kiv needs this system's equivalents of these Debian packages: $*" >&2
        return
    fi
    local missing=() package elevate=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || elevate=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${elevate[@]}" apt-get update -qq </dev/null >&2
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >&2
}

# build PRESET TARGET: the build's output goes to standard error, which leaves standard output to the program.
build() {
    local preset=$1 target=$2 tools=ON
    [ "$target" != kiv ] || tools=OFF
    local cache=$root/build/$preset/CMakeCache.txt
    # Playing needs none of the test libraries; the tools are switched on the first time that they are asked for.
    if [ ! -f "$root/build/$preset/build.ninja" ] || { [ $tools = ON ] && grep -q '^KIV_TOOLS:BOOL=OFF' "$cache"; }; then
        cmake -S "$root" --preset "$preset" -DKIV_TOOLS=$tools --log-level=WARNING </dev/null >/dev/null
    fi
    cmake --build "$root/build/$preset" --target "$target" </dev/null >&2
}
