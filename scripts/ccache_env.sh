# Sourced by the build scripts. Compiles are cached by paths relative to the
# checkout's parent and without the build folder's path, so other clones and
# work trees on this machine reuse them; the cache is sized for four builds.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$root")}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-25G}"
# Precompiled headers: their defines and file times are taken as they are.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
