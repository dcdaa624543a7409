#!/usr/bin/env python3
"""Writes the lord, building and daily quests, and the order in which the guide recommends them.

Building quests follow "building" and victor-path quests "victor_path": run this again after changing those.
"""

from sheets import read, tidy, write

# As CharQuestKind and DailyQuestKind in src/tables/quest_tables.h.
LORD_LEVEL, ARMY_FORCE, VICTOR_PATH, TECHNOLOGY_LEVELS, EQUIPMENT_WORN, IN_ALLIANCE = range(1, 7)
TRAIN_TROOPS, UPGRADE_BUILDINGS, WIN_VICTOR_PATH, USE_ITEMS = range(1, 5)
LORD_QUEST, BUILDING_QUEST = 1, 2

CASTLE, FIRST_FIELD = 1, 100
BUILDING_ICONS = {1: "castle", 2: "university", 3: "warehouse", 4: "barrack", 6: "workshop", 7: "market",
                  8: "citywall", 100: "farm", 101: "sawmill", 102: "smelter", 200: "mint"}
AMOUNT_TITLES = "Experience Food Wood Ore Gold Diamonds"


def amounts(era, share, diamonds):
    """A reward for a lord whose castle is at about level `era`."""
    goods = share * 600 * 1.36 ** era
    return [tidy(share * 40 * era ** 1.9), tidy(goods), tidy(goods), tidy(goods * 0.8), tidy(goods * 0.4), diamonds]


def speed_up(era):
    return f"{3002 + min(4, era // 5)}*1"


def building_quests():
    """Pairs of the era and the row."""
    quests = []
    for row in read("building"):
        building, name, level = int(row[0]), row[1], int(row[2])
        is_field = building >= FIRST_FIELD
        is_milestone = level % 5 == 0
        if level == 1 and not is_field or building != CASTLE and level > 5 and not is_milestone:
            continue
        goal = f"Build a {name}" if level == 1 else f"Upgrade {'a' if is_field else 'the'} {name} to level {level}"
        share = 1 if building == CASTLE else 0.25 if is_field else 0.4
        item = speed_up(level) if building == CASTLE or is_milestone else ""
        reward = amounts(level, share, level if is_milestone else 0)
        quests.append((level, [goal, building, level, 1, *reward, item, BUILDING_ICONS[building]]))
    return quests


def lord_quests():
    """Pairs of the era and the row."""
    quests = []

    def add(era, goal, kind, target, icon, second=0, items="", troops="", equipment=""):
        reward = amounts(era, 0.5, 4 + era)
        quests.append((era, [goal, kind, target, second, *reward, items, troops, equipment, icon]))

    for level in (3, 5, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60):
        add(min(25, level // 2 + 1), f"Reach lord level {level}", LORD_LEVEL, level, "icon_lord",
            items=f"8001*1*8000*{level}")
    for step, force in enumerate((1000, 2500, 5000, 10000, 25000, 50000, 100000, 250000, 500000, 1000000)):
        add(2 + step * 5 // 2, f"Raise your army to {force:,} force", ARMY_FORCE, force, "icon_troops",
            troops=f"{step % 4 + 1}*{min(8, step + 1)}*{100 + 50 * step}")
    for row in read("victor_path"):
        stage, level, land = int(row[0]), int(row[1]), row[2]
        if level == 18:
            add(min(25, 2 * stage + 2), f"Conquer {land} on the victor path", VICTOR_PATH, stage, "icon_trophy", level,
                equipment=f"{min(6, stage // 2 + 1) * 100 + (stage + 3) % 6 + 1}*1")
        elif level == 9 or (stage, level) == (1, 3):
            add(min(25, 2 * stage + level // 9), f"Win level {level} of {land}", VICTOR_PATH, stage, "icon_trophy",
                level, items="8005*10")
    for era, levels in ((2, 3), (4, 10), (6, 25), (9, 50), (13, 100), (17, 160), (21, 240), (25, 320)):
        add(era, f"Research {levels} technology levels", TECHNOLOGY_LEVELS, levels, "icon_research", items=speed_up(era))
    for era, pieces in ((3, 2), (5, 4), (7, 6)):
        add(era, f"Wear {pieces} pieces of equipment", EQUIPMENT_WORN, pieces, "icon_forge", items=f"50001*{2 * pieces}")
    add(4, "Join or found an alliance", IN_ALLIANCE, 1, "icon_alliance", items="6000*1")
    return quests


def daily_quests():
    kinds = [
        (TRAIN_TROOPS, "Train {} troops", None, (50, 100, 200, 400, 800), "icon_troops", "10001*1"),
        (UPGRADE_BUILDINGS, "Build or upgrade {} buildings", "Build or upgrade a building", (1, 2, 3, 4, 5),
         "icon_build", "3003*1"),
        (WIN_VICTOR_PATH, "Win {} victor-path fights", "Win a victor-path fight", (1, 2, 4, 6, 9), "icon_trophy",
         "8000*10"),
        (USE_ITEMS, "Use {} items", "Use an item", (1, 2, 3, 5, 8), "icon_bag", "11001*1"),
    ]
    return [[single if target == 1 else goal.format(target), kind, target, star, 150 * star, 2000 * star, 2000 * star,
             1500 * star, 800 * star, star, f"8005*{2 * star}" + (f"*{bonus}" if star >= 4 else ""), icon]
            for kind, goal, single, targets, icon, bonus in kinds for star, target in enumerate(targets, 1)]


def guide(buildings, lord):
    """By era; the sort is stable, so the castle leads each era and every chain keeps its order."""
    steps = [(era, [BUILDING_QUEST, row[1], row[2], 0]) for era, row in buildings]
    steps += [(era, [LORD_QUEST, *row[1:4]]) for era, row in lord]
    return [[number, *step] for number, (_, step) in enumerate(sorted(steps, key=lambda step: step[0]), 1)]


if __name__ == "__main__":
    buildings, lord = building_quests(), lord_quests()
    write("building_quest", f"Goal Building Level LordLevel {AMOUNT_TITLES} Items Icon", [row for _, row in buildings])
    write("char_quest", f"Goal Kind Target SecondTarget {AMOUNT_TITLES} Items Troops Equipment Icon",
          [row for _, row in lord])
    write("daily_quest", f"Goal Kind Target Stars {AMOUNT_TITLES} Items Icon", daily_quests())
    write("guide_quest", "Id List Kind Target SecondTarget", guide(buildings, lord))
