#!/usr/bin/env bash
# Fuzzes the tankcalc dialogs' click handler and the replay line handling for 20 s.
exec "$(dirname "$0")/../fuzz.sh" tankcalc 20
