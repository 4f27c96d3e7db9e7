/*
 * Checks how a renderer's name decides between the full and the lighter look. Names are first
 * sorted by the static test alone, then fed to one ClubRenderLook whose answer also depends on
 * FullLookSwitch. One spy watches that object through both phases.
 */
#include "club_render_look.h"
#include "full_look_switch.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(ClubRenderLook, KnowsMesasSoftwareRenderersFromGpus) {
    // The Radeon name mentions LLVM just as the llvmpipe name does, so LLVM alone must not count
    // as software. An empty name counts as a GPU.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& [name, software] : cases) {
        EXPECT_EQ(ClubRenderLook::isSoftwareRenderer(QString::fromLatin1(name)), software) << name;
    }
}

TEST(ClubRenderLook, IsLighterOnlyUnderSoftwareRenderingAndNeverWhenTheFullLookIsForced) {
    ClubRenderLook look;
    const QSignalSpy changes(&look, &ClubRenderLook::lighterChanged);
    {
        const FullLookSwitch full("1");
        look.setRendererName(QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)"));
        EXPECT_FALSE(look.isLighter());
    }
    {
        const FullLookSwitch unset("");
        look.setRendererName(QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
        EXPECT_FALSE(look.isLighter());
        look.setRendererName(QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)"));
        EXPECT_TRUE(look.isLighter());
        look.setRendererName(QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)"));
    }
    // The one signal is the step from false to true: the forced phase and the repeated llvmpipe
    // name add none.
    EXPECT_EQ(changes.count(), 1);
}
