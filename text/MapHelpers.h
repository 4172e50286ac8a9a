// @file The ownership rule of maps of owned pointers: filled with MapInsert (never replaces), emptied with
// ClearMap or EraseMap (which delete the values).
#pragma once

#include <utility>

/// Inserts (key, value) when the key is not present and answers true; an existing entry keeps its old value and
/// the new object is not taken (false: the caller still owns it). False for no map.
template <class Map>
bool MapInsert(Map* map, const typename Map::key_type& key, typename Map::mapped_type value) {
    if (!map) return false;
    return map->emplace(key, value).second;
}

/// Deletes every value object and empties the map; nothing for no map.
template <class Map>
void ClearMap(Map* map) {
    if (!map) return;
    for (auto& entry : *map) delete entry.second;
    map->clear();
}

/// Deletes the value object at the position and removes the entry; nothing for no map or the end position.
template <class Map>
void EraseMap(Map* map, typename Map::iterator position) {
    if (!map || position == map->end()) return;
    delete position->second;
    map->erase(position);
}
