// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Handles every event that is pending for the application, input and paint alike, and returns
// when the queue is empty. Any handler of the window can run inside, re-entrantly.
void ProcessMessages();
