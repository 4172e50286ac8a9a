# Sourced by every script that builds (scripts/test, run, bench, fuzz): the Debian packages the build needs and
# the compiler cache's settings.
ORVITH_PACKAGES="cmake ninja-build g++ pkg-config liblua5.1-0-dev libtolua++5.1-dev libcurl4-openssl-dev libssl-dev zlib1g-dev
 libminizip-dev libcjson-dev picojson-dev libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless ccache
 openssl python3 libpng-dev libfreetype-dev fonts-dejavu-core"

orvith_install_deps() {
  local missing=()
  for p in $ORVITH_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "Missing Debian packages: ${missing[*]}" >&2
      echo "Install them as root: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    echo "Installing: ${missing[*]}" >&2
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
  export JAVA_HOME=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
  [ -x "$JAVA_HOME/bin/javac" ] || export JAVA_HOME=/usr/lib/jvm/java-17-openjdk-amd64
}

# The CMake options of the run's build (scripts/run; scripts/check_cache builds with them too).
ORVITH_RUN_CMAKE_OPTIONS="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVITH_SANITIZE=OFF -DORVITH_TESTS=OFF"

# The compiler cache keys on paths relative to the checkout, so another clone or folder hits it too; the
# sloppiness lets it take files compiled with a precompiled header (every file of the library and the tests).
CCACHE_BASEDIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"

# orvith_build BUILD NOTE [TARGET...]: builds the folder BUILD (its TARGETs, or everything) with ORVITH_JOBS jobs
# (default: every CPU). The build's output goes to BUILD/build.log; its progress to stderr (one line kept up to
# date on a terminal, else a line every tenth), with the lines of the steps that tell what they do (the script
# binding's: generated or taken from its cache, and its time). A build of many steps first says how many and
# how long a first build takes (NOTE: that duration). A failed build shows the end of its log and ends the
# script with the build's status.
orvith_build() {
  local build=$1 note=$2 log="$1/build.log" status line total=0 done_steps=0 shown=-1 tenth told=0 count
  shift 2
  local targets=() target
  for target in "$@"; do targets+=(--target "$target"); done
  : >"$log"
  # A build of many steps says so at its start (the dry run's count; after a re-run of CMake, the new count).
  build_note() {
    [ "$told" = 0 ] && [ "$1" -ge 20 ] || return 0
    told=1
    echo "building $build: $1 steps. The first build of a checkout takes long ($note); later builds, also of" \
      "other clones, take what they can from the compiler cache. Its output: $log" >&2
  }
  count=$(ninja -C "$build" -n "$@" 2>/dev/null | grep -c '^\[' || true)
  build_note "$count"
  set +e
  NINJA_STATUS="[%f/%t] " cmake --build "$build" -j "${ORVITH_JOBS:-$(nproc)}" ${targets[@]+"${targets[@]}"} 2>&1 | {
    while IFS= read -r line; do
      printf '%s\n' "$line" >>"$log"
      if [[ "$line" == "binding "* ]]; then
        if [ -t 2 ]; then printf '\r\033[K' >&2; fi
        printf '%s\n' "$line" >&2
        continue
      fi
      # (the first line of every build, ninja's check of the globbed folders, is no step done)
      [[ "$line" =~ ^\[([1-9][0-9]*)/([0-9]+)\]\  ]] || continue
      done_steps=${BASH_REMATCH[1]}
      total=${BASH_REMATCH[2]}
      build_note "$total"
      if [ -t 2 ]; then
        printf '\rbuilding: %s of %s\033[K' "$done_steps" "$total" >&2
      else
        tenth=$((done_steps * 10 / total))
        if [ "$tenth" != "$shown" ]; then
          shown=$tenth
          echo "building: $done_steps of $total" >&2
        fi
      fi
    done
    if [ -t 2 ] && [ "$total" != 0 ]; then echo >&2; fi
  }
  status=${PIPESTATUS[0]}
  set -e
  if [ "$status" != 0 ]; then
    echo "the build failed; the end of $log:" >&2
    tail -n 60 "$log" >&2
    exit "$status"
  fi
}
