#!/usr/bin/env bash
# The demo service lab: ./scripts/lab.sh start|stop|status (as root). See tools/lab/lab.sh.
exec "$(dirname "$0")/../tools/lab/lab.sh" "$@"
