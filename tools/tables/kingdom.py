#!/usr/bin/env python3
"""Writes the tables of the city, the lord and the troops that follow a curve. Names come from the *_desc tables."""

import math

from sheets import read, tidy, write

BUILDING_LEVELS = range(1, 26)
LORD_LEVELS = range(1, 61)
TILE_LEVELS = range(1, 11)
MEDAL, COMMAND_BOOK, RUNE = 8000, 8001, 51000
COMMAND_SKILL = 100


def cost(base, level):
    return tidy(base * 1.42 ** (level - 1))


def seconds(base, level):
    return tidy(base * 1.48 ** (level - 1))


def diamonds(time, resources):
    """The price of having something at once, its resources included."""
    return math.ceil(time / 90 + sum(resources) / 1000)


def names(table):
    return {int(row[0]): row[1] for row in read(table)}


def buildings():
    # Type: seconds, food, wood and ore at level 1, then the first and last instance id.
    kinds = {
        1: (6, 300, 400, 300, 1, 1),
        2: (5, 150, 300, 200, 2, 2),
        3: (4, 100, 250, 150, 3, 3),
        4: (5, 250, 200, 200, 4, 4),
        6: (5, 120, 250, 250, 6, 6),
        7: (4, 200, 200, 100, 7, 7),
        8: (5, 100, 200, 350, 8, 8),
        100: (3, 20, 60, 30, 100, 129),
        101: (3, 60, 20, 30, 100, 129),
        102: (3, 50, 50, 20, 100, 129),
        200: (4, 80, 80, 100, 200, 204),
    }
    name = names("building_desc")
    for kind, (base_time, *base_costs, first, last) in kinds.items():
        for level in BUILDING_LEVELS:
            time, costs = seconds(base_time, level), [cost(base, level) for base in base_costs]
            points = tidy(sum(costs) / 100)
            yield kind, name[kind], level, time, *costs, first, last, "", diamonds(time, costs), points


def castle():
    for level in BUILDING_LEVELS:
        goods = 10 * level, 10000 * level, 1000 * level
        gold = 4 * level, 5000 * level, 500 * level
        yield level, 5 + level, min(5, 1 + level // 5), *goods, *goods, *goods, *gold


def fields():
    for kind, base in {100: 20, 101: 20, 102: 16, 200: 10}.items():
        for level in BUILDING_LEVELS:
            a_minute = tidy(base * level * 1.04 ** (level - 1))
            yield kind, level, a_minute, tidy(a_minute * 300)


def tiles():
    kinds = {1: ("Farmland", 120), 2: ("Forest", 120), 3: ("Ore Mine", 100), 4: ("Gold Mine", 40)}
    for kind, (name, base) in kinds.items():
        for level in TILE_LEVELS:
            yield kind, level, name, base * level


def market():
    for level in BUILDING_LEVELS:
        load = tidy(5000 * level * 1.08 ** (level - 1))
        yield level, 1 + level // 5, load, 0.02 * level, 1 + level // 8, 2 * load


def troops():
    # Level: barracks level, force, medals and runes.
    ranks = {
        1: (1, 1, 0, 0), 2: (3, 2, 0, 0), 3: (5, 3, 0, 0), 4: (7, 4, 0, 0), 5: (10, 6, 0, 0), 6: (13, 8, 0, 0),
        7: (16, 11, 0, 0), 8: (19, 14, 0, 0), 9: (22, 18, 1, 1), 10: (25, 23, 2, 2),
        100: (1, 26, 3, 2), 105: (1, 32, 5, 3), 110: (1, 40, 8, 5),
    }
    # Type: food, wood, ore, gold, attack, defense and load for each point of force, then the talent's column.
    # The more ranks a type strikes at once, the less it deals to each.
    kinds = {
        1: (10, 4, 8, 2, 14, 60, 10, 1),
        2: (8, 12, 3, 2, 8, 40, 8, 5),
        3: (16, 4, 6, 3, 11, 50, 6, 4),
        4: (5, 14, 10, 3, 6, 30, 16, 2),
    }
    for kind, level, name, *_ in read("army_desc"):
        barracks, force, medals, runes = ranks[int(level)]
        *base_costs, attack, defense, load, talent = kinds[int(kind)]
        costs = [base * force for base in base_costs]
        talents = [0] * 6
        talents[talent] = min(int(level), 12) / 100
        special = (f"{MEDAL}*{medals}", f"{RUNE}*{runes}") if medals else ()
        yield (kind, level, name, barracks, force, *costs, attack * force, defense * force, *talents,
               load * (force + 1) // 2, force, force, 0.01 * force, 0.04 * force, force, 0.25 * force, *special)


def skills():
    for skill, name in names("skill_desc").items():
        for level in range(1, 21):
            lord_level = max(1, 3 * (level - 1))
            if skill == COMMAND_SKILL:
                yield skill, level, name, lord_level, 200 * level, 50 * level, f"{COMMAND_BOOK}*{level}"
            else:
                medals = level * (level + 1) // 2
                yield skill, level, name, lord_level, 0.02 * level, 5 * medals, f"{MEDAL}*{medals}"


def technologies():
    # Id: the university level of its first step and what each step adds. The rest are troop technologies.
    economy = {1: (1, 0.04), 2: (1, 0.04), 3: (1, 0.04), 4: (2, 0.04),
               5: (2, 0.04), 6: (3, 0.02), 7: (4, 0.04), 8: (3, 0.04)}
    for tech, name in names("technology_desc").items():
        first, step = economy.get(tech, (2, 0.02))
        for level in BUILDING_LEVELS:
            university = max(first, level)
            scale = 1 if tech in economy else 1.5
            time, costs = seconds(5 * scale, level), [cost(base * scale, level) for base in (80, 80, 60, 50)]
            yield (tech, name, level, university, time, *costs, step * level, diamonds(time, costs),
                   tidy(sum(costs) / 100))


def main():
    write("building", "Id Name Level Seconds Food Wood Ore FirstId LastId - Diamonds Points", buildings())
    stocks = " ".join(f"{good}PerMinute {good}Capacity {good}Protected" for good in ("Food", "Wood", "Ore", "Gold"))
    write("castle", f"Level Plots Mints {stocks}", castle())
    write("res_building", "Id Level PerMinute Capacity", fields())
    write("storage", "Level Storage Protected",
          ((level, tidy(50000 * level * 1.07 ** (level - 1)), tidy(5000 * level * 1.07 ** (level - 1)))
           for level in BUILDING_LEVELS))
    write("worldres_cfg", "Resource Level Name PerMinute", tiles())
    for table, title in {"barrack": "TrainingSpeed", "wall": "Defense", "university": "ResearchSpeed",
                         "workshop": "CraftingSpeed"}.items():
        write(table, f"Level {title}", ((level, 0.02 * level) for level in BUILDING_LEVELS))
    write("market", "Level Caravans Load Speed AllianceTrades AllianceLoad", market())
    write("char_level_exp", "Level Experience", ((level, tidy(100 * (level - 1) ** 1.9)) for level in LORD_LEVELS))
    write("scout", "Level Gold", ((level, 20 * level) for level in LORD_LEVELS))
    write("army", "Type Level Name Barracks Seconds Food Wood Ore Gold Attack Defense AttackBonus DefenseBonus Critical"
          " Resistance Evasion Accuracy Load Experience HealGold HealDiamonds TrainDiamonds Force Points Medals Runes",
          troops())
    write("skill", "Id Level Name LordLevel Effect Diamonds Items", skills())
    write("technology", "Id Name Level University Seconds Food Wood Ore Gold Effect Diamonds Points", technologies())


if __name__ == "__main__":
    main()
