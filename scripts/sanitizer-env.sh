# Sourced by the scripts that run the sanitizer build: how the sanitizers report, and what they leave
# out. Any report stops the process with a failing exit, so that no test or soak run can pass over it.
root_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root_dir/scripts/lsan-suppressions.txt:print_suppressions=0"
