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
