# Sourced by the desktop tests. Bounds are for a loaded machine; each wait ends as soon as its
# condition holds.

# Waits until the bash condition holds, at most SECONDS (default 60); fails after that.
wait_until() {
    timeout "${2:-60}" bash -c "until $1; do sleep 0.05; done"
}

# Prints the first visible window of the process PID once it shows, at most 60 s; xdotool's own
# --sync looks only every half second.
visible_window() {
    wait_until "xdotool search --onlyvisible --pid $1 >/dev/null" &&
        xdotool search --onlyvisible --pid "$1" | head -n 1
}

# Returns once the process PID has ended, at most 60 s; tail looks every second unless told.
wait_for_end() {
    timeout 60 tail --pid="$1" --sleep-interval=0.02 -f /dev/null
}

# Starts openbox on the X server of DISPLAY once the server answers, and returns once the window
# manager has announced itself; its process ID is left in window_manager.
start_window_manager() {
    wait_until 'xprop -root >/dev/null 2>&1'
    openbox --sm-disable &
    window_manager=$!
    wait_until "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
}
