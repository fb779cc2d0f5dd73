#!/usr/bin/env bash
# Builds Corvane and starts it on its bundled database.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release --target corvane corvane_app_folder
exec build-release/corvane-app/corvane "$@"
