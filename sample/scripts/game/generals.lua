-- What the configuration tables say about the generals.

local monsters = xml.load("config/BaseMonster.xml")
local skills = xml.load("config/skill.xml")

local generals = {}

-- By monster id: the `leader` of an army, the `nGeneralBaseID` of a result.
function generals.get(id)
    local row = monsters:find("m" .. id)
    local skill = skills:find("s" .. row.nActiveSkillID)
    return {
        name = row.szName,
        portrait = "portrait/hero_head_100w_100h/" .. row.nHeadId .. ".jpg",
        skill = skill.szSkillName,
    }
end

return generals
