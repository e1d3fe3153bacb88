#!/usr/bin/env bash
# Serves a built site on 127.0.0.1:PORT with Debian's nginx and web/nginx.conf, in the foreground
# until it is stopped; its pid file and temporary folders go to a folder beside the site. It logs
# warnings and errors on stderr (NGINX_LOG_LEVEL=notice: its start too).
#   web/serve.sh PORT [SITE]        (SITE: build-web/site)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
port=${1:?usage: web/serve.sh PORT [SITE]}
site=$(cd "${2:-$here/../build-web/site}" && pwd)
[ -f "$site/index.html" ] || { echo "no built site in $site (build it with ./run web --build-only)" >&2; exit 1; }
prefix="$site.nginx.$port"
mkdir -p "$prefix"
# As root, nginx's workers would take another user, who may not read the site.
user=""
[ "$(id -u)" -eq 0 ] && user="user root root;"
sed -e "s|@PORT@|$port|g" -e "s|@SITE@|$site|g" -e "s|@PREFIX@|$prefix|g" -e "s|@USER@|$user|g" \
  -e "s|@LOG_LEVEL@|${NGINX_LOG_LEVEL:-warn}|g" \
  "$here/nginx.conf" >"$prefix/nginx.conf"
exec nginx -p "$prefix" -c "$prefix/nginx.conf" -e stderr -g "daemon off;"
