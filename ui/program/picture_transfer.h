// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the window's pictures reach an X server; to be called before the application is created.
//
// With the server's shared-memory images, Qt waits until the server has read the shared picture
// before it paints into it again: a round trip to the server for almost every flush of the lens,
// about 120 a second while droplets move, and a quarter to half a millisecond each on a two-core
// machine, where the server first has to be woken. Sent over the connection instead, the few
// changed tiles of a flush leave at once and the motion loop goes on. A QT_XCB_NO_MITSHM that is
// already in the environment is left as it is; other platforms do not read it.
void SendPicturesOverConnection();
