# The effects that the code asks for by name.
magicCircle layer=-99 | circle violet+15 110
rewardBox alpha=1 | emit p_rays gold/90>gold/50 count=2 life=-2 size=230>260 spin=0~90>50~90 | rise gold 50 time=-1
rewardOpen | flash gold 130 | shockwave yellow 170 | sparks gold 170 count=40 | sparks white 110 texture=p_star
snowBall | emit p_dot white>white count=1 life=-1 size=40 | tail ice 26 p_snow | trail ice width=22>2
snowHit | flash ice 50 | sparks ice 70 texture=p_snow | puff white 34
