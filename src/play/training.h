// Training centres: the hero pays a subject's fee to raise strength,
// agility, defence and the stamina limit, as often as the money lasts.
#pragma once

#include "data/counts.h"

namespace play {

// The subjects of a centre that exist, in order.
struct SubjectList {
    int subjects[data::TRAINING_SUBJECT_COUNT];
    int count;
};

// Centre t (0 = A, 1 = B); a centre out of range has no subjects.
SubjectList training_list(int centre);

// One lesson of subject j of centre t: when the hero can pay the fee, the
// gains are added, the fee is taken and true is returned.
bool train(int centre, int subject);

// The training loop: the list, a typed subject name, until an empty line.
void run_training(int centre, const SubjectList& list);

} // namespace play
