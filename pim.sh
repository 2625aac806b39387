#!/usr/bin/env bash
# pim.sh — build, run and test Pim! Zuzevuv on Debian 12.
#   ./pim.sh run              install what is missing, build in Release, start the program
#   ./pim.sh test             install what is missing, build, run every test (offscreen)
#   ./pim.sh test --sanitize  the same with AddressSanitizer + UndefinedBehaviorSanitizer (clang)
#   ./pim.sh bench            build and run the benchmarks
#   ./pim.sh fuzz [SECONDS]   build the libFuzzer targets with clang and run each one
#   ./pim.sh grammar          check the French texts with grammalecte-cli
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

PACKAGES=(build-essential cmake ninja-build ccache pkg-config clang libclang-rt-dev
          qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libgl-dev libgtest-dev
          libgmock-dev googletest libbenchmark-dev fonts-dejavu-core xvfb xauth poppler-utils w3c-sgml-lib libxml2-utils
          libhunspell-dev hunspell-en-us hunspell-fr grammalecte-cli libsqlite3-dev zlib1g-dev epubcheck
          libspeechd-dev speech-dispatcher speech-dispatcher-espeak-ng fonts-opendyslexic
          desktop-file-utils xdg-utils shared-mime-info libfile-mimeinfo-perl file dpkg-dev)

# Only for the benchmarks: the key-to-screen benchmark drives X servers and times FocusWriter beside us.
BENCH_PACKAGES=(focuswriter libx11-dev libxtst-dev libxdamage-dev)

install_missing() { # extra packages...
    local missing=()
    for p in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

configure_and_build() { # dir, extra cmake args...
    local dir=$1; shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$(jobs)"
}

cmd=${1:-}
shift || true
case "$cmd" in
run)
    install_missing
    configure_and_build build -DCMAKE_BUILD_TYPE=Release -DPIM_TESTS=OFF -DPIM_BENCH=OFF
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        exec xvfb-run -a "$ROOT/build/pim" "$@"
    fi
    exec "$ROOT/build/pim" "$@"
    ;;
test)
    install_missing
    if [ "${1:-}" = "--sanitize" ]; then
        dir=build-asan
        configure_and_build "$dir" -DCMAKE_BUILD_TYPE=Debug -DPIM_SANITIZE=ON -DPIM_BENCH=OFF \
            -DCMAKE_CXX_COMPILER=clang++
        export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
        export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    else
        dir=build-test
        configure_and_build "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIM_BENCH=ON
    fi
    # Every tool the tests use was installed above: one missing fails its test instead of skipping it.
    PIM_REQUIRE_TOOLS=1 QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" -j "$(jobs)" --output-on-failure --timeout 300 --no-tests=error
    ;;
bench)
    install_missing "${BENCH_PACKAGES[@]}"
    configure_and_build build-bench -DCMAKE_BUILD_TYPE=Release -DPIM_TESTS=OFF
    for b in build-bench/bench/bench_*; do
        [ -f "$b" ] && [ -x "$b" ] || continue
        QT_QPA_PLATFORM=offscreen "$b" "$@"
    done
    ;;
grammar)
    install_missing
    exec python3 "$ROOT/tools/frenchGrammar.py"
    ;;
fuzz)
    install_missing
    seconds=${1:-60}
    configure_and_build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIM_FUZZ=ON -DPIM_TESTS=OFF \
        -DPIM_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++
    # Every target runs even when one finds something; what each found is kept under
    # build-fuzz/findings/<target>/ (add it to fuzz/corpus/<target>/ once mended).
    failed=()
    export ASAN_OPTIONS=detect_leaks=0 # the font and platform libraries keep what they load
    for f in build-fuzz/fuzz/fuzz_*; do
        [ -f "$f" ] && [ -x "$f" ] || continue
        name=$(basename "$f"); name=${name#fuzz_}
        mkdir -p "build-fuzz/corpus/$name" "build-fuzz/findings/$name"
        QT_QPA_PLATFORM=offscreen "$f" -max_total_time="$seconds" -artifact_prefix="build-fuzz/findings/$name/" \
            "build-fuzz/corpus/$name" "fuzz/corpus/$name" || failed+=("$name")
    done
    if [ ${#failed[@]} -gt 0 ]; then
        echo "Findings in: ${failed[*]} (see build-fuzz/findings/)"
        exit 1
    fi
    ;;
*)
    sed -n '2,8p' "$0"
    exit 2
    ;;
esac
