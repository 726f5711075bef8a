/*
 * Checks how a module's message box gets its caption and its style flags, without showing a box.
 */
#include <gtest/gtest.h>

#include "module_box.h"

TEST(ModuleBox, TheCaptionNamesTheProviderKindAndCode) {
  EXPECT_EQ(ModuleBoxCaption("Mail Corvan Transport Module", ModuleBoxKind::kError, 1044),
            "Mail Corvan Transport Module Error 1044");
  EXPECT_EQ(ModuleBoxCaption("Mail Corvan Transport Module", ModuleBoxKind::kWarning, 1),
            "Mail Corvan Transport Module Warning 1");
  // The title is cut to 30 characters, here in the middle of "characters", while kind and code are
  // kept whole.
  EXPECT_EQ(ModuleBoxCaption("A title of more than thirty characters", ModuleBoxKind::kError, 7),
            "A title of more than thirty ch Error 7");
}

TEST(ModuleBox, WithoutAnOwnerTheBoxIsSystemModal) {
  EXPECT_EQ(ModuleBoxStyle(ModuleBoxKind::kWarning, false), 0x1040u);  // MB_SYSTEMMODAL | MB_ICONINFORMATION
  EXPECT_EQ(ModuleBoxStyle(ModuleBoxKind::kError, true), 0x0030u);     // MB_ICONEXCLAMATION
}
