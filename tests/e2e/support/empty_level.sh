# Sourced by the tests that only need to reach the finish line: writes $work/assets, whose one tier is six steps
# with no bricks, so a drag off the centre line falls straight to the finish.
mkdir -p "$work/assets/Resources/Levels"
cat > "$work/assets/Resources/Levels/levels1_2147483647.json" <<'JSON'
{"levelSteps":6,"levelStepSize":3.0,"levelRangeFirst":1,"levelRangeLast":2147483647,"brickNo":1.0,"brickStandard":0.0,"brickBreakable":0.0,"brickHorizontallyScrolling":0.0,"brickGhost":0.0,"brickBomb":0.0,"brickHinge":0.0,"enemySpike":0.0,"enemySpikeNo":1.0,"enemySideNo":1.0,"enemySideCannonStraight":0.0,"enemySideCannon45":0.0,"enemySideCannonBoth":0.0,"powerupNo":1.0,"powerupFire":0.0}
JSON
