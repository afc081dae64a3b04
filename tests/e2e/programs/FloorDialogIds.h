#pragma once
// Resource numbers of the floor dialog (shared by its code and its resource script).

#define kFloorDialogId 102
