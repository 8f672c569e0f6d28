// The steps of a save, where tests stop the program to prove that a file is whole after a kill at
// any of them. A save calls saveStepReached, when it is set, as it passes each step; it is never set
// in the programs.
#pragma once

namespace wyrdling {

enum class SaveStep {
  NewCopyWritten,         // the replacing copy is complete, not yet in place
  EarlierContentKept,     // the spare copy is complete and under its own name; the file is untouched
  NewContentPartWritten,  // each part of the new content written over the file, the last excepted
  NewContentWritten,      // every byte written over the file, before its end is cut
};

inline void (*saveStepReached)(SaveStep) = nullptr;

inline void passSaveStep(SaveStep step) {
  if (saveStepReached != nullptr) saveStepReached(step);
}

}  // namespace wyrdling
