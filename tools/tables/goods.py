#!/usr/bin/env python3
"""Writes the item, shop, equipment and recipe tables. Equipment names come from equipment_desc."""

import collections

from sheets import read, tidy, write

# What using an item does, and the tab that lists it.
(STATUS, RESOURCE, SPEED_UP, CHEST, RANDOM_MOVE, MOVE, RENAME, TOKEN, RANDOM_CHEST, TROOP_CHEST, EXPERIENCE, MATERIAL,
 PORTRAIT, EGG) = range(1, 15)
SPEED_TAB, RESOURCE_TAB, BATTLE_TAB, CHEST_TAB, MATERIAL_TAB, OTHER_TAB = range(1, 7)

MEDAL = 8000
FIRST_MATERIAL = 50001
MINUTE, HOUR, DAY = 60, 3600, 86400

# A price of 0 keeps an item out of the shop.
Item = collections.namedtuple("Item", "id name use tab content icon description price usable", defaults=[1])


def span(seconds):
    for unit, name in ((DAY, "day"), (HOUR, "hour"), (MINUTE, "minute")):
        if seconds >= unit:
            return f"{seconds // unit} {name}{'s' if seconds > unit else ''}"


def boosts():
    # Status: the first item id, the name, and the length and price of each item.
    day_or_week, short_or_day = {DAY: 40, 7 * DAY: 220}, {8 * HOUR: 60, DAY: 150}
    kinds = {
        1: (1000, "Food Boost", day_or_week), 2: (1010, "Wood Boost", day_or_week),
        3: (1020, "Ore Boost", day_or_week), 4: (1030, "Gold Boost", day_or_week),
        5: (1101, "", {8 * HOUR: 50, DAY: 120, 3 * DAY: 300}),
        **{status: (1201 + 10 * (status - 7), "", short_or_day) for status in range(7, 14)},
    }
    for status, _, title, _, _, icon, building, description in read("status"):
        first, name, prices = kinds[int(status)]
        tab = BATTLE_TAB if building == "0" else RESOURCE_TAB
        for step, (length, price) in enumerate(prices.items()):
            yield Item(first + step, f"{name or title} ({span(length)})", STATUS, tab, f"{status}*{length}", icon,
                       f"{description[:-1]} for {span(length)}.", price)


def resources():
    prices = {10000: 10, 30000: 28, 50000: 45, 150000: 125, 500000: 380, 2000000: 1400, 6000000: 3900}
    for resource, name in enumerate(("Food", "Wood", "Ore", "Gold"), 1):
        for step, (size, price) in enumerate(prices.items()):
            amount = size // 5 if name == "Gold" else size
            icon = f"item_{name.lower()}_{1 + step // 3}"
            yield Item(1991 + 10 * resource + step, f"{amount:,} {name}", RESOURCE, RESOURCE_TAB,
                       f"{resource}*{amount}", icon, f"Adds {amount:,} {name.lower()} to your stores.", price)


def speed_ups():
    prices = {MINUTE: 1, 5 * MINUTE: 4, 15 * MINUTE: 12, HOUR: 45, 3 * HOUR: 120, 8 * HOUR: 260, DAY: 520}
    for step, (length, price) in enumerate(prices.items()):
        yield Item(3001 + step, f"Speed-Up ({span(length)})", SPEED_UP, SPEED_TAB, length,
                   f"item_speed_{1 + step // 3}", f"Takes {span(length)} off a task that is under way.", price, 0)


def chests():
    fixed = (
        ("Settler's Chest", "2001*1*2011*1*2021*1*2031*1*3002*2", "Supplies for a young city.", 40),
        ("Builder's Chest", "2013*1*2023*1*3004*2*1241*1", "Timber, ore and time for a great work.", 200),
        ("Warlord's Chest", "1201*1*1211*1*1221*1*8000*20*51000*10", "All that a campaign calls for.", 320),
    )
    for step, (name, content, description, price) in enumerate(fixed):
        yield Item(4001 + step, name, CHEST, CHEST_TAB, content, f"item_chest_{step + 1}", description, price)

    for step, (metal, price) in enumerate((("Bronze", 40), ("Silver", 120), ("Golden", 360))):
        grade = step + 2
        chances = [(40, 1, FIRST_MATERIAL + grade - 1, 4), (30, 1, 3003 + step, 1),
                   (15, 2, 100 * grade + 2, 1), (15, 2, 100 * grade + 4, 1)]
        content = f"1*{MEDAL}*{2 * 3 ** step}," + "*".join(str(number) for chance in chances for number in chance)
        yield Item(9001 + step, f"{metal} Mystery Chest", RANDOM_CHEST, CHEST_TAB, content, f"item_mystery_{step + 1}",
                   "Holds medals and one prize left to chance.", price)

    musters = (("Sword", "Footmen"), ("Archer", "Bowmen"), ("Cavalry", "Horsemen"), ("Catapult", "Onagers"))
    for kind, (name, troops) in enumerate(musters, 1):
        yield Item(10000 + kind, f"{name} Muster", TROOP_CHEST, CHEST_TAB, f"{kind}*2*200",
                   f"item_muster_{name.lower()}", f"Calls 200 {troops} to your banner.", 25)


def tomes():
    for step, (name, amount, price) in enumerate(
            (("Scroll of Lore", 500, 10), ("Book of Lore", 5000, 90), ("Tome of Lore", 50000, 800))):
        yield Item(11001 + step, name, EXPERIENCE, OTHER_TAB, amount, f"item_lore_{step + 1}",
                   f"Grants your lord {amount:,} experience.", price)


def materials():
    for step, (name, icon, description, price) in enumerate((
            ("Cured Leather", "leather", "Supple hide for a squire's first equipment.", 2),
            ("Iron Ingot", "iron", "Sound metal for a soldier's equipment.", 5),
            ("Fine Steel", "steel", "Folded and tempered for a knight's equipment.", 12),
            ("Moonsilver", "moonsilver", "A pale, rare metal for a warlord's equipment.", 25),
            ("Dragon Scale", "dragon_scale", "Proof against fire, and fit for a hero's equipment.", 50),
            ("Star Shard", "star_shard", "A piece of the sky, for the regalia of the realm.", 100))):
        yield Item(FIRST_MATERIAL + step, name, MATERIAL, MATERIAL_TAB, "", f"item_{icon}", description, price)


def sundries():
    for number, name, use, content, icon, description, price, usable in (
            (5000, "Wanderer's Compass", RANDOM_MOVE, "", "compass", "Moves your city to a place chosen by chance.", 50, 1),
            (6000, "Settler's Charter", MOVE, "", "charter", "Moves your city to a free place of your choice.", 200, 1),
            (7000, "Letter of Naming", RENAME, "", "rename_lord", "Gives your lord a new name.", 100, 1),
            (7001, "Herald's Decree", RENAME, "", "rename_alliance", "Gives the alliance you lead a new name.", 200, 1),
            (7002, "Painter's Sitting", PORTRAIT, "", "portrait", "Gives your lord a new portrait.", 50, 1),
            (MEDAL, "Medal", TOKEN, "", "medal", "Spent on skills, crafting and special troops.", 5, 0),
            (8001, "Book of Command", TOKEN, "", "command", "Teaches your lord to lead larger marches.", 50, 1),
            (8005, "Fortune Token", TOKEN, "", "fortune", "Pays for a draw in the lottery.", 20, 0),
            (8006, "Victor's Pass", TOKEN, "", "victor_pass", "Renews your tries on the Victor Path.", 50, 1),
            (8007, "Treasure Map", TOKEN, "", "treasure_map", "Renews your tries at Buried Treasure.", 50, 1),
            (40001, "Dragon Egg", EGG, f"{MEDAL}*5", "dragon_egg_1", "Hatch it with medals to wake a dragon.", 60, 1),
            (40002, "Elder Dragon Egg", EGG, f"{MEDAL}*20", "dragon_egg_2", "Hatch it with medals to wake an elder dragon.", 240, 1),
            (41001, "Pegasus Horn", EGG, f"{MEDAL}*5", "pegasus_horn_1", "Sound it with medals to call a pegasus.", 60, 1),
            (41002, "Golden Pegasus Horn", EGG, f"{MEDAL}*20", "pegasus_horn_2", "Sound it with medals to call a royal pegasus.", 240, 1),
            (51000, "Storm Rune", TOKEN, "", "rune", "Binds special troops to your service.", 5, 0),
            (52000, "Crystal", TOKEN, "", "crystal", "The workshop cuts crystals into diamonds.", 0, 0)):
        yield Item(number, name, use, OTHER_TAB, content, f"item_{icon}", description, price, usable)


# Grade: quality in half stars, the first level's experience, and the workshop level that makes it.
GRADES = {1: (2, 10, 1), 2: (4, 20, 4), 3: (7, 35, 8), 4: (10, 55, 13), 5: (14, 80, 18), 6: (15, 100, 23)}
# Slot: its shares of attack, defense, critical, resistance, evasion and accuracy.
# Each has three, the number that the lord's slot panel shows.
SLOTS = {1: (0, 1, 0, 0.5, 0, 0.5), 2: (0, 2, 0, 0.5, 0.5, 0), 3: (0.5, 0.5, 0, 0, 0.5, 0),
         4: (2, 0, 0.5, 0, 0, 0.5), 5: (1, 0, 0.5, 0.5, 0, 0), 6: (0.5, 0, 0.5, 0, 0, 0.5)}


def equipment():
    for number, name, *_ in read("equipment_desc"):
        grade, slot = divmod(int(number), 100)
        quality, experience, _ = GRADES[grade]
        for level in range(1, 11):
            percent = 2 * grade + level - 1
            bonuses = [int(share * percent) / 100 for share in SLOTS[slot]]
            yield number, name, level, experience * level, quality, slot, *bonuses


def equipment_recipes():
    for number, _, icon, _ in read("equipment_desc"):
        grade = int(number) // 100
        quality, _, workshop = GRADES[grade]
        goods = tidy(200 * 3 ** (grade - 1))
        parts = f"{FIRST_MATERIAL + grade - 1}*{grade + 1}*{MEDAL}*{grade * grade}"
        yield number, workshop, goods, goods, goods, goods, 10 * 4 ** (grade - 1), parts, quality, icon


def item_recipes(items):
    price = {item.id: item.price for item in items}
    for number in (3002, 3003, 3004, 2001, 2011, 2021, 1101, 1201, 1211, 5000):
        yield number, "", "", "", 50 * price[number], 3 * price[number], f"{MEDAL}*{max(1, price[number] // 12)}"


def main():
    items = sorted([*boosts(), *resources(), *speed_ups(), *chests(), *tomes(), *materials(), *sundries()])
    write("item", "Id Name Use - - Content - Tab Icon Description Usable Rank",
          ((item.id, item.name, item.use, "", "", item.content, "", item.tab, item.icon, item.description, item.usable,
            len(items) - place) for place, item in enumerate(items)))
    write("item_store", "Id Diamonds", ((item.id, item.price) for item in items if item.price))
    write("item_recipe", "Id - - - Gold Seconds Medals", item_recipes(items))
    write("equipment", "Id Name Level Experience Quality Slot Attack Defense Critical Resistance Evasion Accuracy",
          equipment())
    write("equipment_recipe", "Id Workshop Food Wood Ore Gold Seconds Materials HalfStars Icon", equipment_recipes())


if __name__ == "__main__":
    main()
