#pragma once

namespace sqnd::serialization {

// Holder of the pass numbers that the field-table runners hand to field functions.
struct SerializableData
{
    enum SerializationStage
    {
        Prepare = 0,
        Process = 1,
        PostProcess = 2,
        Finish = 3
    };
};

} // namespace sqnd::serialization
