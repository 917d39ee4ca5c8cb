// ListHandle: an empty generic type with no members and no users.
#pragma once

template <class T>
class ListHandle {};
