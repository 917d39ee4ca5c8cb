#pragma once
// The kinds of service station and who is using one.

enum class CustomizeType : int { HairSalon = 0, MakeUp = 1, SkinTone = 2, Body = 3 };
enum class UserType : int { None = 0, Player = 1, Bot = 2 };
