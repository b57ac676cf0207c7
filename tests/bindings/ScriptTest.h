/*
 * Base fixture for tests that run Lua: it opens the modules on the shared host's state, then
 * defines the global helpers same and raises, which tests call from their chunks. Each helper
 * raises an error on a mismatch, and run turns that into a test failure.
 */
#pragma once

#include <gtest/gtest.h>

#include "LuaCustom/bindings/CustomModule.h"
#include "engine/script/ScriptHost.h"
#include "engine/script/ScriptModules.h"
#include "support/Pace.h"
#include "support/Sandbox.h"

/// The interpreter with every module open, and no window.
class ScriptTest : public testing::Test {
protected:
    ScriptTest() {
        support::resetPace();
        tolua_Custom_open(host.state());
        engine::openScriptExtensions(host.state());
        engine::openXmlModule(host.state());
        engine::openPlatformBridge(host.state());
        run(R"(
            function same(actual, expected)
                if actual ~= expected then error(("got %s, not %s"):format(tostring(actual), tostring(expected)), 2) end
            end
            function raises(text, f, ...)
                local ok, message = pcall(f, ...)
                if ok or not message:find(text, 1, true) then error(("got %s, not %s"):format(message, text), 2) end
            end)");
    }

    /// A script error fails the test.
    void run(std::string_view code) { EXPECT_TRUE(host.runString(code)) << testing::PrintToString(log.errors()); }

    // Initialised in this order before the constructor body, which already needs host and log;
    // host is borrowed, not owned.
    support::Sandbox sandbox;
    support::LogCapture log;
    engine::ScriptHost& host = *engine::ScriptHost::getInstance();
};
