# shellcheck shell=bash
# Sourced by the sanitizer scripts. run_programs BINDIR LOGDIR EXCLUDED PROGRAM... runs the test
# programs, as many at once as there are processors, each with its log in LOGDIR; GoogleTest
# programs (*_test) leave out the tests matching EXCLUDED (a --gtest_filter pattern, or empty).
# It then prints passed or FAILED for each, in the order given, with the sanitizer's report (or
# the end of the log) for a failure, and returns 1 if any failed.
run_programs() {
    local bindir=$1 logdir=$2 excluded=$3
    shift 3
    mkdir -p "$logdir"
    rm -f "$logdir"/*.status
    local slots
    slots=$(nproc)
    local target
    for target in "$@"; do
        while (($(jobs -rp | wc -l) >= slots)); do
            wait -n || true
        done
        (
            args=()
            if [[ "$target" == *_test && -n "$excluded" ]]; then
                args=(--gtest_filter="-$excluded")
            fi
            status=0
            "$bindir/$target" "${args[@]}" >"$logdir/$target.log" 2>&1 || status=$?
            echo "$status" >"$logdir/$target.status"
        ) &
    done
    wait
    local failed=0
    for target in "$@"; do
        if [[ "$(cat "$logdir/$target.status" 2>/dev/null)" == 0 ]]; then
            echo "passed  $target"
        else
            echo "FAILED  $target ($logdir/$target.log)"
            grep -m1 -A40 'WARNING: ThreadSanitizer\|ERROR: AddressSanitizer\|runtime error:' \
                "$logdir/$target.log" || tail -30 "$logdir/$target.log"
            failed=1
        fi
    done
    return "$failed"
}
