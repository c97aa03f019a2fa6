#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
exec build/window/vestrel
