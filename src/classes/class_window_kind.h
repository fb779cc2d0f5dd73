#pragma once

namespace corvane {

// The two class windows are near twins; where they differ, the logic asks which one runs.
enum class class_window { add, edit };

} // namespace corvane
