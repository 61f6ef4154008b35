# Sourced by the web scripts: the environment Debian's emscripten needs to run here.
# - its wrapper runs the first python3 on PATH: take the system's, which has what it needs;
# - its node helpers find their modules (acorn) only through NODE_PATH;
# - node 20's own fetch breaks the generated loader, so node runs without it.
export PATH="/usr/bin:$PATH"
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
MORVA_WEB_NODE="/usr/bin/node;--no-experimental-fetch"

# Where the browser build's libraries are kept between builds, outside the source tree.
MORVA_WEB_CACHE="${MORVA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/morva-web}"
