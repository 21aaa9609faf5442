#pragma once

namespace orvane::client {

// The buttons of a wizard stage, as bits of its button mask.
class WizardHelper
{
public:
    enum Button : int
    {
        PreviousButton = 0x1,
        NextButton = 0x2,
        FinishButton = 0x4,
        CancelButton = 0x8,
    };

    // A wizard that creates something: forward only to the end, where Finish shows.
    static constexpr int FirstPageButtonMask = NextButton | CancelButton;
    static constexpr int InnerPageButtonMask = PreviousButton | NextButton | CancelButton;
    // A wizard that edits something: Finish on every stage.
    static constexpr int FirstEditorPageButtonMask = NextButton | FinishButton | CancelButton;
    static constexpr int InnerEditorPageButtonMask = PreviousButton | NextButton | FinishButton | CancelButton;
};

} // namespace orvane::client
