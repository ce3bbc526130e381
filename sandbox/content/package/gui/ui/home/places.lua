-- The features behind each place of the home screen. A place that has several opens a menu of them.
return {
    Place_World = {101, 103, 104},
    Place_Adventure = {201, 202},
    Place_Arena = {1101},
    Place_Lottery = {401},
    Place_Activities = {1002, 1003, 1004, 1005},
    Place_Shops = {113, 802, 1006, 1102},
    Place_Workshop = {801},
    Place_Pets = {501, 502, 503, 504, 505},
    Place_Equipment = {601, 602, 603, 604},
    Place_Skills = {701, 702, 703},
    Place_Rewards = {301, 302},
    Place_Friends = {1301, 1302},
    Jump_1201 = {1201},
    Jump_1202 = {1202},
}
