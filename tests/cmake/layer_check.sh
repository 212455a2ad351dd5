#!/usr/bin/env bash
# The layer check bites: a small tree with one include against each rule is refused, each named by file,
# line and rule, while the allowed arrows beside them pass.
set -euo pipefail
source_dir="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {  # put FILE LINE...: a source file of the fixture tree
    mkdir -p "$tree/$(dirname "$1")"
    local file="$1"
    shift
    printf '%s\n' "$@" >"$tree/$file"
}

check() {
    cmake -DROOT="$tree" -P "$source_dir/cmake/layer_check.cmake" 2>&1
}

# Allowed: down the layers, within a room, a platform header the game may see, the facilities' order.
put platform/core/log.h '#pragma once' '#include <string>'
put platform/render/texture_cache.h '#pragma once' '#include <SDL.h>'
put platform/render/sprite.cpp '#include "platform/render/texture_cache.h"' '#include "platform/core/log.h"'
put platform/physics/internal/world.h '#pragma once' '#include <box2d/box2d.h>'
put platform/physics/world.cpp '#include "platform/physics/internal/world.h"'
put platform/runtime/app.cpp '#include <SDL.h>' '#include "platform/render/sprite.h"'
put platform/automation/dump.cpp '#include "platform/runtime/app.h"'
put game/common/names.h '#pragma once' '#include "platform/core/log.h"'
put game/ball/player.cpp '#include "game/common/names.h"' '#include "game/flow/main.h"'
put app/main.cpp '#include "tools/designer.h"' '#include "content/scene.h"'
if ! output=$(check); then
    echo "FAIL: a tree that keeps the layers was refused:"
    echo "$output"
    exit 1
fi

# One breach per rule, each on a line of its own (the line numbers must be the include's own).
put platform/core/log.cpp '#include "platform/core/log.h"' '' '#include "game/flow/main.h"'
put platform/core/random.cpp '#include "platform/render/sprite.h"'
put platform/render/camera.cpp '// the view' '#include "platform/runtime/app.h"'
put platform/runtime/loop.cpp '#include "platform/automation/dump.h"'
put game/common/keys.h '#pragma once' '#include "game/ball/player.h"'
put game/ball/body.cpp '#include <box2d/box2d.h>'
put game/ball/look.cpp '#include "platform/render/texture_cache.h"'
put game/ball/shape.cpp '  #  include "platform/physics/internal/world.h"'
put platform/storage/image.cpp '#include <string>' '#include <SDL_image.h>'
put content/scene.cpp '#include "tools/designer.h"'
put tools/designer.cpp '#include "app/program.h"'

set +e
output=$(check)
status=$?
set -e
[ "$status" -ne 0 ] || { echo "FAIL: the breaches passed"; exit 1; }
expected=(
    "platform/core/log.cpp:3: platform must not include game"
    "platform/core/random.cpp:1: platform/core includes no other room of platform"
    "platform/render/camera.cpp:2: platform/render must not include platform/runtime"
    "platform/runtime/loop.cpp:1: platform/runtime must not include platform/automation"
    "game/common/keys.h:2: game/common, the ground floor of game, includes no other room of game"
    "game/ball/body.cpp:1: Box2D is included in platform/physics/internal alone"
    "game/ball/look.cpp:1: platform/render/texture_cache.h includes SDL or Box2D"
    "game/ball/shape.cpp:1: platform/physics/internal is included by platform/physics alone"
    "platform/storage/image.cpp:2: SDL is included in platform/audio, platform/input, platform/render, platform/runtime alone"
    "content/scene.cpp:1: content must not include tools"
    "tools/designer.cpp:1: tools must not include app"
)
failed=0
for line in "${expected[@]}"; do
    if ! grep -qF -- "$line" <<<"$output"; then
        echo "FAIL: the report does not say: $line"
        failed=1
    fi
done
breaches=$(grep -c '^[a-z/_]*\.\(h\|cpp\):[0-9]*: ' <<<"$output" || true)
if [ "$breaches" -ne "${#expected[@]}" ]; then
    echo "FAIL: $breaches breaches reported, ${#expected[@]} made"
    failed=1
fi
[ "$failed" -eq 0 ] || { echo "$output"; exit 1; }
echo "the layer check refuses every breach by file, line and rule"
