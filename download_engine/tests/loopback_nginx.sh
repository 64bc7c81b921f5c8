# A loopback nginx serving one folder, for the engine's Wine test and benchmark. Source this file.
#   nginx_start WORK_DIR SERVED_DIR: starts nginx on a free 127.0.0.1 port; sets NGINX_PORT.
#     /NAME serves SERVED_DIR/NAME at full speed, /slow/NAME at 40 MB/s per connection. The
#     access log (WORK_DIR/access.log) has one line per request: "URI STATUS BODY_BYTES RANGE".
#     With NGINX_OWN_SESSION=1 nginx runs in a session of its own, so that the scheduler shares the
#     processor between it and its clients as between any two programs (a benchmark wants that).
#   nginx_stop: ends it.

nginx_write_config() {
  local work=$1 served=$2 port=$3 user=""
  # Started as root, nginx would serve as an unprivileged user that may not reach a checkout
  # under /root; it serves as whoever started it instead.
  [ "$(id -u)" -eq 0 ] && user="user $(id -un) $(id -gn);"
  cat >"$work/nginx.conf" <<CONF
$user
worker_processes 1;
error_log $work/error.log;
pid $work/nginx.pid;
events { worker_connections 64; }
http {
  log_format transfer '\$uri \$status \$body_bytes_sent \$http_range';
  access_log $work/access.log transfer;
  client_body_temp_path $work/tmp;
  proxy_temp_path $work/tmp;
  fastcgi_temp_path $work/tmp;
  uwsgi_temp_path $work/tmp;
  scgi_temp_path $work/tmp;
  sendfile on;
  server {
    listen 127.0.0.1:$port;
    root $served;
    location /slow/ { alias $served/; limit_rate 40m; }
  }
}
CONF
}

nginx_start() {
  local work=$1 served=$2 attempt port
  mkdir -p "$work/tmp"
  for attempt in $(seq 1 20); do
    port=$((20000 + RANDOM % 30000))
    nginx_write_config "$work" "$served" "$port"
    ${NGINX_OWN_SESSION:+setsid} /usr/sbin/nginx -c "$work/nginx.conf" -p "$work" -g 'daemon off;' 2>>"$work/start.log" &
    NGINX_SHELL_PID=$!
    local wait
    for wait in $(seq 1 20); do
      if ! kill -0 "$NGINX_SHELL_PID" 2>/dev/null; then break; fi
      if curl -s -o /dev/null "http://127.0.0.1:$port/"; then
        NGINX_PORT=$port
        return 0
      fi
      sleep 0.1
    done
    nginx_stop
  done
  echo "nginx: could not start on a free port" >&2
  return 1
}

nginx_stop() {
  if [ -n "${NGINX_SHELL_PID:-}" ]; then
    kill "$NGINX_SHELL_PID" 2>/dev/null
    wait "$NGINX_SHELL_PID" 2>/dev/null
    unset NGINX_SHELL_PID
  fi
}
