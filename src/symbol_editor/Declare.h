#pragma once
// The status-line routines of the symbol editor: the ones every program of
// the suite shares (Info, InfoMode, Buzzer, ViderStatus on the message
// panel), whose message the frame clears after 1000 ms.
#include "layout/model/UnitesPV.h"
