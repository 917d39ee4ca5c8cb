/*
 * Checks density scaling at both ends: 0 dpi keeps 48 dp at 48 px, while 320 dpi makes it 96.
 */
#include "salon/ui/dpi_helper.h"
#include "support/engine_fixture.h"

class Density : public EngineTest {};

TEST_F(Density, ZeroDpiCountsAsOneAndDoublesAt320) {
  E().GetInput().dpi = 0;
  EXPECT_FLOAT_EQ(DPIHelper::DpiScale(), 1.f);
  EXPECT_FLOAT_EQ(DPIHelper::ConvertDpToPx(48), 48.f);
  E().GetInput().dpi = 320;
  EXPECT_FLOAT_EQ(DPIHelper::DpiScale(), 2.f);
  EXPECT_FLOAT_EQ(DPIHelper::ConvertDpToPx(48), 96.f);
}
