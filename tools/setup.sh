# What ./play and ./check have in common. They source this file from the project's root.

# install_packages play|check: installs whatever is missing of tools/packages.txt.
install_packages() {
    local last='$' wanted installed missing
    [ "$1" = check ] || last='/^\[check\]/'
    wanted=$(sed -n "1,${last}p" tools/packages.txt | grep -E '^[a-z]')
    # Node.js often comes from elsewhere than Debian, and Debian's npm would then conflict with it.
    command -v npm >/dev/null || wanted+=$'\nnpm'
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' || true)
    missing=$(grep -vxF -e "$installed" <<<"$wanted" | xargs || true)
    [ -n "$missing" ] || return 0

    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing Debian packages: $missing"
    "${as_root[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# How many jobs a build or a test run takes at once: QAN_JOBS, for a machine that builds several checkouts side by
# side, or else one a core.
jobs=${QAN_JOBS:-$(nproc)}

# build_preset PRESET FOLDER [TARGET...]
build_preset() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level WARNING
    ninja -C "$folder" -j "$jobs" "$@"
}
