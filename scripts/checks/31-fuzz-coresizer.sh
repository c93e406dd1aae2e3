#!/usr/bin/env bash
# Fuzzes the coresizer twin's event handling (scenario lines into the handlers) for 20 s.
exec "$(dirname "$0")/../fuzz.sh" coresizer 20
