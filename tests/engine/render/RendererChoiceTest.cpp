/*
 * Covers the three decisions behind choosing a renderer: reading the request from the environment,
 * turning request and device into a plan, and recognising a software rasterizer by its name. Each
 * is tested by itself from a table, so no window or graphics card is needed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/RendererChoice.h"

namespace {
using Engine::RendererChoice;
using Plan = RendererChoice::Plan;
using Request = RendererChoice::Request;

// The application names its own variable; the tests use one nobody else sets.
constexpr const char* kVariable = "ENGINE_TEST_RENDERER";

TEST(RendererChoiceTest, SoftwareWithoutAGraphicsDeviceAndACheckedGpuWithOneUnlessAsked) {
    struct Case {
        Request request;
        bool device;
        Plan plan;
    };
    // Only Auto looks at the device. An explicit request gives the same plan either way, even Gpu
    // where no device was found.
    const Case cases[] = {
        {Request::Auto, false, Plan::Software},    {Request::Auto, true, Plan::GpuChecked},
        {Request::Software, true, Plan::Software}, {Request::Software, false, Plan::Software},
        {Request::Gpu, false, Plan::Gpu},          {Request::Gpu, true, Plan::Gpu},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RendererChoice::PlanFor(c.request, c.device), c.plan)
            << static_cast<int>(c.request) << " device " << c.device;
    }
}

TEST(RendererChoiceTest, EmulatedOpenGlIsToldFromAGraphicsCard) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // The AMD name also contains "LLVM", so matching on that word alone would take a real card for
    // llvmpipe. An empty name counts as not software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RendererChoice::IsSoftwareRasterizer(c.renderer), c.software) << c.renderer;
    }
}

TEST(RendererChoiceTest, TheEnvironmentVariableOverridesInAnyCase) {
    struct Case {
        const char* value;
        Request request;
    };
    const Case cases[] = {{"software", Request::Software},
                          {"GPU", Request::Gpu},
                          {"auto", Request::Auto},
                          {"", Request::Auto},
                          {"vulkan", Request::Auto}};
    for (const Case& c : cases) {
        // The final 1 lets each row overwrite the one before. Empty and unknown values such as
        // "vulkan" fall back to Auto.
        setenv(kVariable, c.value, 1);
        EXPECT_EQ(RendererChoice::Requested(kVariable), c.request) << c.value;
    }
    // Removes the variable from the process and also tests the unset case, which differs from an
    // empty value.
    unsetenv(kVariable);
    EXPECT_EQ(RendererChoice::Requested(kVariable), Request::Auto);
}

}  // namespace
