# Sourced by the desktop tests. Bounds are for a loaded machine; each wait ends as soon as its
# condition holds.

# Waits until the bash condition holds, at most SECONDS (default 60); fails after that.
wait_until() {
    timeout "${2:-60}" bash -c "until $1; do sleep 0.1; done"
}

# Starts openbox on the X server of DISPLAY once the server answers, and returns once the window
# manager has announced itself; its process ID is left in window_manager.
start_window_manager() {
    wait_until 'xprop -root >/dev/null 2>&1'
    openbox --sm-disable &
    window_manager=$!
    wait_until "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
}
