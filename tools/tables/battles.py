#!/usr/bin/env python3
"""Writes the tables of computer-led armies: the solo modes, the alliance instance and the garrisons of the world map.

Each army is given by a force and a troop level, so run this again after changing the troops in "army".
"""

import math

from sheets import read, tidy, write

SWORDSMAN, ARCHER, CAVALRY, CATAPULT = 1, 2, 3, 4
UNIT_FORCE = {(int(row[0]), int(row[1])): float(row[22]) for row in read("army")}

# The troop type on each position, front row first. Levels rotate through these so that no one counter always wins.
FORMATIONS = [
    (SWORDSMAN, SWORDSMAN, SWORDSMAN, ARCHER, ARCHER, ARCHER),
    (CAVALRY, SWORDSMAN, CAVALRY, ARCHER, CATAPULT, ARCHER),
    (ARCHER, CAVALRY, ARCHER, CATAPULT, ARCHER, CATAPULT),
    (SWORDSMAN, CAVALRY, SWORDSMAN, CATAPULT, ARCHER, CATAPULT),
    (CAVALRY, CAVALRY, CAVALRY, SWORDSMAN, CATAPULT, SWORDSMAN),
]
ARMY_TITLES = "Troops LevelsAndCounts"
RATE_TITLES = "Attack Defense Crit Resist Avoid Accurate"

VICTOR_LEVELS = 18
VICTOR_STAGES = [
    ("Greenmeadow", 1), ("Thornwood", 2), ("Miller's Ford", 3), ("The Grey Moors", 4), ("Ironcrag Pass", 5),
    ("Saltmarsh", 6), ("The Amber Dunes", 7), ("Frostmere", 8), ("The Ashen Hills", 9), ("Ravenhold", 10),
    ("The Sunken Coast", 100), ("Stormreach", 105), ("The Last Throne", 110),
]
TREASURE_STAGES = ["Smugglers' Cove", "Abandoned Mine", "Barrow Mounds", "Drowned Temple", "Serpent Caves",
                   "Tomb of Kings", "Frozen Vault", "Dragon's Hoard"]
CONQUEST_STAGES = ["Bandit Stockade", "Wolfden Camp", "Redwater Fort", "Highwatch Tower", "Blackbriar Keep",
                   "Corsair Harbor", "Sandstone Citadel", "Winterguard", "Emberfall Bastion", "The Iron Gates",
                   "Skyspire", "The Imperial City"]
ELITE_STAGES = ["Outlaw Pickets", "Raiders' Bridge", "The Broken Tower", "Warband Camp", "Hangman's Hill",
                "The Black Ford", "Siege Lines", "The Outer Gate", "The Burning Ward", "The Inner Keep",
                "The Usurper's Guard", "The Usurper"]

MEDAL, FIRST_MATERIAL = 8000, 50001
MYSTERY_CHESTS = (9001, 9002, 9003)


def joined(numbers):
    return "*".join(map(str, numbers))


def army(force, level, variant, stacks=6):
    """The troop cell and the level-and-count cell of an army of about that force."""
    types = FORMATIONS[variant % len(FORMATIONS)][:stacks]
    counts = [max(1, tidy(force / stacks / UNIT_FORCE[troop, level])) for troop in types]
    return joined(types), joined(number for count in counts for number in (level, count))


def rates(bonus):
    """Attack and defence get the whole bonus, the four chances a quarter of it."""
    return [round(bonus, 2)] * 2 + [round(bonus / 4, 2)] * 4


def shown_force(troops, levels_and_counts, bonuses):
    numbers = [int(piece) for piece in levels_and_counts.split("*")]
    total = sum(UNIT_FORCE[int(troop), level] * count
                for troop, level, count in zip(troops.split("*"), numbers[::2], numbers[1::2]))
    return tidy(total * (1 + sum(bonuses[:2])) * (1 + sum(bonuses[2:])))


def equipment(grade, first_slot):
    """Three pieces of a grade; the two halves of the six slots take turns."""
    return [grade * 100 + (first_slot + step) % 6 + 1 for step in range(3)]


def victor_path():
    levels, pictures = [], []
    for stage, (name, troop_level) in enumerate(VICTOR_STAGES, 1):
        for level in range(1, VICTOR_LEVELS + 1):
            step = (stage - 1) * VICTOR_LEVELS + level
            troops, counts = army(20 * step ** 1.84, troop_level, step - 1, stacks=min(6, (step + 1) // 2))
            levels.append([stage, level, name, troops, counts, *rates(0.02 * (stage - 1))])
            pictures.append([stage, level, troops[0], troop_level])
    write("victor_path", f"Stage Level Name {ARMY_TITLES} {RATE_TITLES}", levels)
    write("victor_path_desc", "Stage Level Troop TroopLevel", pictures)


def buried_treasure():
    levels = []
    for stage in range(1, len(TREASURE_STAGES) + 1):
        grade = min(6, (3 * stage + 5) // 4)
        for level in range(1, 6):
            drops = [100, 2, stage + level, MEDAL, 60, 2, level, FIRST_MATERIAL + grade - 1]
            if level == 5:
                for piece in equipment(grade, 3 * stage):
                    drops += [25, 3, 1, piece]
            force = 1000 * 2.1 ** (stage - 1) * (1 + 0.3 * (level - 1))
            levels.append([stage, level, *army(force, stage + 1, stage + level), *rates(0.02 * stage), "", joined(drops)])
    write("buried_treasure_level", f"Stage Level {ARMY_TITLES} {RATE_TITLES} - Drops", levels)
    write("buried_treasure_stage", "Stage Name Icon",
          [[stage, name, f"treasure_stage{stage}"] for stage, name in enumerate(TREASURE_STAGES, 1)])


def world_conquest():
    stages, descriptions = [], []
    for stage, name in enumerate(CONQUEST_STAGES, 1):
        grade = (stage + 1) // 2
        enemy = army(3000 * 1.62 ** (stage - 1), min(10, stage), stage)
        bonuses = rates(0.02 * (stage - 1))
        items = joined([MEDAL, 5 * stage, FIRST_MATERIAL + grade - 1, 2])
        pieces = joined(number for piece in equipment(grade, 3 * stage) for number in (1, piece))
        stages.append([stage, "", *enemy, *bonuses, items, pieces])
        descriptions.append([stage, name, shown_force(*enemy, bonuses), f"conquest_stage{stage}"])
    write("world_conquest", f"Stage - {ARMY_TITLES} {RATE_TITLES} Items WeightsAndEquipment", stages)
    write("world_conquestDesc", "Stage Name Force Icon", descriptions)


def elite_challenge():
    rows = []
    for index, name in enumerate(ELITE_STAGES):
        is_boss = index % 4 == 3
        reward = (MYSTERY_CHESTS[index // 4], 1) if is_boss else (MEDAL, 10 + 5 * index)
        road = (-190 + 58 * index, round(-25 - 65 * math.cos(index * math.pi / 2.5)))
        rows.append([index + 1, name, *army(4000 * 1.7 ** index, min(10, index + 1), index), *[""] * 6,
                     tidy(50 * 1.4 ** index), joined(reward), "", 1.2 if is_boss else 1.0, *road])
    write("elite_challenge", f"Stage Name {ARMY_TITLES} - - - - - - Points Reward - Scale X Y", rows)


def garrison(level, first_force=3000, growth=2.5):
    return army(first_force * growth ** (level - 1), min(10, 2 * level - 1), level)


def garrisons():
    holy_cities = ["Wayside Shrine", "Pilgrims' Rest", "Abbey of the Dawn", "Sacred Basilica", "Seat of the Grail"]
    write("cup_war_city", f"Level Name Grails - - Rewards {ARMY_TITLES} - - - - - - Picture",
          [[level, name, 5 * level * level, "", "", f"1*{10 * level}*0,2*{5 * level}*{MEDAL},4*{5000 * level}*4",
            *garrison(level), *[""] * 6, (level + 1) // 2] for level, name in enumerate(holy_cities, 1)])

    pegasus_cities = ["Foals' Meadow", "Windmane Roost", "Cloudhoof Aerie", "Silverwing Spire", "Court of the Sky"]
    write("world_monster_city", f"Level Name - {ARMY_TITLES}",
          [[level, name, "", *garrison(level)] for level, name in enumerate(pegasus_cities, 1)])

    dark_cities = ["Gloom Outpost", "Nightshade Camp", "Wraith Tower", "Dreadhold", "The Black Citadel"]
    write("black_knight_city", f"Level Name Prosperity {ARMY_TITLES} - - - - - - Picture",
          [[level, name, 20 * level * level, *garrison(level), *[""] * 6, (level + 1) // 2]
           for level, name in enumerate(dark_cities, 1)])

    sieges = ["Dark Vanguard", "Dark Riders", "Dark Host", "Dark Legion", "The Dark Knight"]
    write("black_knight_castle", f"Level Name {ARMY_TITLES}",
          [[level, name, *garrison(level, first_force=20000)] for level, name in enumerate(sieges, 1)])

    write("guild_war_city", f"Level {ARMY_TITLES}", [[level, *garrison(level)] for level in range(1, 6)])
    write("global_mine", f"Level - Crystals {ARMY_TITLES}",
          [[level, "", 4 + level * level, *army(3000 * 1.7 ** (level - 1), level, level)] for level in range(1, 11)])
    write("diamond_ore", f"Level {ARMY_TITLES} CrystalsPerMinute Capacity ScoutGold",
          [[level, *army(400 * 1.8 ** (level - 1), level, level), level, 60 * level + 10 * level * level, 50 * level]
           for level in range(1, 11)])


if __name__ == "__main__":
    victor_path()
    buried_treasure()
    world_conquest()
    elite_challenge()
    garrisons()
