#!/usr/bin/env python3
"""Writes the rank rewards, the alliance technologies and the tables that have a row for every troop or level."""

from sheets import read, tidy, write

SERVER, EVERY_SERVER = 1, 0
FIRST_SPECIAL_LEVEL = 100
DIAMONDS, ITEM, EQUIPMENT = 1, 2, 3
MEDAL = 8000

# An event's reward sets carry its own id. Each event has one prize of its own: (type, id, count for the winner).
PRIZES = {6: (ITEM, 4003, 5), 8: (ITEM, 8001, 5), 9: (ITEM, 9003, 5), 12: (ITEM, 3005, 10), 14: (ITEM, 40002, 5),
          15: (ITEM, 40001, 10), 17: (ITEM, 41002, 5), 18: (ITEM, 51000, 200)}
ALLIANCE_EVENTS = (6, 9, 15, 17, 18)
LORD_RANKS = [(1, 1, 1), (2, 2, 0.7), (3, 3, 0.5), (4, 10, 0.3), (11, 20, 0.2), (21, 50, 0.1)]
ALLIANCE_RANKS = [(1, 1, 0.5), (2, 2, 0.3), (3, 3, 0.2), (4, 10, 0.1)]
# The points of the last achievement.
ACHIEVEMENTS = {12: 20000, 14: 5000}


def rewards(event, share):
    kind, prize, count = PRIZES[event]
    entries = [(DIAMONDS, tidy(1000 * share), 0), (ITEM, tidy(300 * share), MEDAL),
               (kind, max(1, round(count * share)), prize)]
    if share == 1:
        entries.append((EQUIPMENT, 1, 501 + event % 6))
    return ",".join("*".join(map(str, entry)) for entry in entries)


def event_rewards():
    for table, events, ranks in (("player", PRIZES, LORD_RANKS), ("guild", ALLIANCE_EVENTS, ALLIANCE_RANKS)):
        write(f"activity_award_{table}", "Set FirstRank LastRank Rewards",
              [[event, first, last, rewards(event, share)] for event in events for first, last, share in ranks])
    write("activity_award_achievement", "Set Points Rewards",
          [[event, round(top * part), rewards(event, part / 5)]
           for event, top in ACHIEVEMENTS.items() for part in (0.1, 0.25, 0.45, 0.7, 1)])


def alliance_technologies():
    technologies = [("War Drums", 0.02), ("Bulwark", 0.02), ("Killing Blow", 0.01), ("Iron Will", 0.01),
                    ("Light Step", 0.005), ("True Aim", 0.005)]
    write("guild_tech", "Id Name Level AllianceLevel Points Effect",
          [[number, name, level, level, tidy(200 * 1.7 ** (level - 1)), effect * level]
           for number, (name, effect) in enumerate(technologies, 1) for level in range(1, 11)])


def troop_rules():
    troops = [(int(row[0]), int(row[1]), row) for row in read("army")]
    special = [troop for troop in troops if troop[1] >= FIRST_SPECIAL_LEVEL]
    write("spec_army_conscript", "Troop Level MedalsAndRunes",
          [[troop, level, f"{row[24]}*{row[25]}"] for troop, level, row in special])
    write("spec_army_control", "Server Troop Level Open", [[SERVER, troop, level, 1] for troop, level, _ in special])

    def death_rate(level):
        return 0.1 if level >= FIRST_SPECIAL_LEVEL else 0.42 - 0.02 * level

    write("army_dead_hurt_rate", "Server Battle Troop Level Wounded Dead",
          [[EVERY_SERVER, 1, troop, level, 1 - death_rate(level), death_rate(level)] for troop, level, _ in troops])
    write("championship_army_score", "Troop Level Score",
          [[troop, level, row[22]] for troop, level, row in sorted(troops, key=lambda troop: troop[1])])


def field_change_prices():
    levels = sorted({int(row[2]) for row in read("building")})
    write("res_building_transfer", "Level Diamonds", [[level, tidy(4 + level ** 1.5)] for level in levels])


if __name__ == "__main__":
    event_rewards()
    alliance_technologies()
    troop_rules()
    field_change_prices()
