#pragma once
// The footprint editor's dialogs are made of the editors' shared pieces.
#include "editing/Dialogues.h"
