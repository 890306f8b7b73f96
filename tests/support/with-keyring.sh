#!/usr/bin/env bash
# with-keyring.sh HOME COMMAND... runs a command beside a session bus and an unlocked keyring of its own, kept in HOME.
set -euo pipefail
if [ -z "${QAN_TEST_KEYRING_BUS+set}" ]; then
    exec env -i PATH="$PATH" HOME="$1" XDG_RUNTIME_DIR="$1" QAN_TEST_KEYRING_BUS= dbus-run-session -- "$0" "${@:2}"
fi

gnome-keyring-daemon --foreground --unlock --components=secrets < <(printf password) >/dev/null &
trap 'kill $!; wait' EXIT
until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
    string:org.freedesktop.secrets &>/dev/null; do
    kill -0 $!
    sleep 0.05
done
QAN_TEST_KEYRING_BUS=$DBUS_SESSION_BUS_ADDRESS "$@"
