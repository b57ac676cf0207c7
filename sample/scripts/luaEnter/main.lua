-- The first script, which the library runs at launch.

local screenshotFolder = os.getenv("SAMPLE_SELF_PLAY")
if screenshotFolder then require("game.selfplay").start(screenshotFolder) end

require("game.ui").show("update")
