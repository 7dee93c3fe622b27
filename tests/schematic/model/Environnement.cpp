// Every test of the schematic model runs as the schematic program does, with
// text measured on the recording canvas (half the height per character).
#include <gtest/gtest.h>

#include <memory>

#include "foundation/Version.h"
#include "platform/CanvasEnregistreur.h"

namespace {

class EnvironnementSchema : public ::testing::Environment {
public:
    void SetUp() override
    {
        InitVersion(TSoft::DR);
        platform::DefinirFabriqueBitmapCanvas([](int32_t l, int32_t h) -> std::unique_ptr<platform::TBitmapCanvas> {
            return std::make_unique<platform::TCanvasEnregistreur>(l, h);
        });
    }
};

const auto* const environnement = ::testing::AddGlobalTestEnvironment(new EnvironnementSchema);

} // namespace
