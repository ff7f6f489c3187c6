5001 Rex: emot 47
  I did ask you, and I'm afraid that I still mean it. You
  got as far as 'Oh, good.'

5002 Ruby: emot 26
  Oh. Here it comes again... No. Go away, sparkles. I
  haven't answered, and I want to be there when I do.

5003 Rex: emot 50
  Lean this way, in case. You needn't say it loudly.

# A kiss on the cheek.

5004 Ruby:
  Then I'll say it here. I'll mind my horns. ...Yes.

5005 Rex:
  Oh. That was my cheek. Ruby, you kissed me. In front of
  the squirrel.

5006 Ruby:
  He doesn't mind. He got his acorn back while you were
  fanning me.

5007 Rex:
  And has that last page got any words?

5008 Ruby:
  It has now. 'So she came out of her corner, and she took
  up a great deal of room. And nobody ever asked for it
  back.'

5009 Rex:
  Toby will want that one twice.

5010 Ruby:
  Wait. Your cheek's going a wonderful color, right out to
  the ear. I have to see if it does it again.

5011:
  *kiss*

5012 Ruby:
  It does. It's nearly crimson.

5013 Rex:
  I'm not complaining, but why always the same spot?

5014 Ruby:
  That's just where I test the red.

# Glenn's ending. Rex thinks of the wrong person.

5015 Rex: italic, emot 42
  Glenn. That's odd, I was trying to think of a partner.
  But nobody has had to run from a song in weeks, and
  yesterday he got a proverb right. I had better go and
  see what's the matter with him.

# The classroom. Glenn has not asked anybody.

5016 Rex:
  There you are, Glenn. Who is the lucky girl on Friday,
  and has she been warned?

5017 Glenn: emot 34
  Oh, hey, my liege. It's all in hand. I've got a lot of
  irons in the pipeline.

5018 Rex:
  How many have said no?

5019 Glenn: emot 35
  None! Best year I ever had.

5020 Rex: emot 40
  But that's wonderful! How many have you asked?

5021 Glenn:
  See, now you're getting bogged down in numbers.

5022 Rex: emot 61
  Nobody? You? But you've asked half the school, Glenn.
  You have a speech for no.

5023 Glenn:
  I'm resting it. You can't make an omelet every day, or
  the goose gets tired.

5024 Rex: emot 44
  You'd hardly need it. Karen has told the whole school
  how you stepped in front of her. There's a small boy
  going about with a cardboard lance.

5025 Glenn: emot 49
  Yeah. He had me sign it.

5026 Glenn: emot 45
  And a girl asked ME. On purpose. I panicked and thanked
  her for her time.

5027 Rex:
  Then you're a legend. It's all you ever wanted.

5028 Glenn: emot 46
  Sure is. I'm having a great time.

5029 Rex: emot 56
  Is there a ballad yet? I was expecting nine verses.

5030 Glenn:
  It's coming along. I've crossed out the title.

5031 Rex:
  You might leave it to the first-years. They're saying
  that you don't know what fear is.

5032 Glenn: emot 60
  ...

5033 Glenn: emot 46
  Ha. That's me. Never looked it up. Hey, is that the
  time? I've got to go see a dog about a man.

5034 Rex: emot 42
  Glenn, you will be there?

5035 Glenn: emot 35
  Would I miss a party? Just look for the cape!

5036:
  Friday February 14, 2014

# The east wing. Marisa finds something in the hedge.

5037 Rex: italic
  Half past eight. I have telephoned the Assembly Rooms
  twice, and nobody has checked a cape. So I've stayed in,
  and left the porch light on.

5038 Marisa:
  Rex! There is something in our hedge!

5039 Marisa:
  It was Glenn. He says that he was passing.

5040 Glenn:
  I was. I just passed really slowly.

5041 Rex: emot 47
  Come in and sit down. You have most of a nest on your
  shoulder.

5042 Marisa: emot 47
  Two things. One, I am late for the dance, and I have the
  cash box. (Two, his footprints have frozen, Rex. He has
  been there for an hour. Be nice.)

5043 Rex:
  (I mean to be.) Enjoy the receipts.

5044 Marisa: emot 26
  I shall. Nobody is to touch my lap record.

# Glenn owns up.

5045 Glenn: emot 41
  You didn't stay home because of me, did you?

5046 Rex: emot 55
  I have a bad leg. I haven't decided which. How far did
  you get?

5047 Glenn: emot 45
  The door. They made a lantern of me, Rex. It's six feet
  tall and it says FEARLESS. It's got my eyebrows, from
  before.

5048 Rex: emot 56
  I know, Ruby was a week over it. Didn't you think it a
  good likeness?

5049 Glenn: emot 49
  You know how I'd go behind a hedge, before a hunt?

5050 Rex:
  For tactics.

5051 Glenn: emot 60
  I was throwing up.

5052 Rex: emot 61
  What, every time?

5053 Glenn:
  Every night for three years. I know every hedge in this
  town. It'd start around lunch, and by the bell I
  couldn't feel my hands. That's why I sing. It gives my
  teeth something to do.

5054 Rex: emot 60
  And I used to call out to ask how the tactics were
  coming. Oh, Glenn. Does Sora know?

5055 Glenn: emot 47
  She leaves mints on my windowsill. We don't go into it.

5056 Glenn: emot 49
  It was okay when nobody believed me. I'd say I was a
  legend, and they'd say shut up, Glenn, and it all came
  out even. Now there's a kid with a cardboard lance, and
  he thinks it's true.

5057 Rex: emot 33
  But you did step in front of her.

5058 Glenn: emot 33
  I don't even remember it! All I was thinking was run,
  run, run. I bet I just ran the wrong way. I bet I
  tripped, and Karen was being nice.

5059 Glenn: emot 60
  I'm a fake, buddy. I'm a sheep in cheap clothing.

5060 Rex: emot 26
  Then I'll tell you, because I was looking. You had got
  clear. You were safe behind a tree. You saw him aim at
  her, and you said, 'Oh no, oh please, not me.' And then
  you came out and walked there.

5061 Glenn: emot 61
  I walked?

5062 Rex:
  Six steps. Your knees would hardly do it. You could have
  turned back on any one of them.

5063 Glenn: emot 41
  But I was scared out of my mind. It doesn't count if you
  want your mom the whole time. Look at Autumn. All she
  gets is hungry.

5064 Rex: italic, emot 49
  He really believes it. Well, one secret for another.

5065 Rex: emot 60
  A little later I was on the ground, with the axe going
  up, and I was too frightened to move. I had always
  thought that the people who moved must be the ones who
  didn't feel like that.

5066 Rex: emot 47
  And then I remembered your knees. I thought, why, it can
  be done with those. So I got up.

5067 Glenn: emot 59
  When you ran under Dolores? You got that off ME?

5068 Rex: emot 37
  I copied it exactly. I was sick afterward, too.

5069 Glenn: emot 48
  You were? Which hedge? No, don't tell me, the one by the
  bandstand. Oh, buddy. That's one of my favorites.

# Turbo Turnip, the mail, and a song.

5070 Glenn:
  Okay, Turbo Turnip, best of fifty. Hey, when do you
  figure being scared wears off, and you're a real man? I
  was hoping it came with the mustache.

5071 Rex: emot 54
  My father had a full beard and an army, and he used to
  go around by the stables so as not to meet the geese. I
  don't think it does wear off. One just gets taller.
  Which button is go?

5072 Glenn: emot 44
  The big one. You're the radish, and you're facing the
  barn. It's okay, I'll wait.

5073 Rex: emot 56
  Thank you. Glenn, while I have you sitting down. Did
  anybody ever tell you how we saved Miguel?

5074 Glenn:
  Something about a lullaby. I was mostly lying down.

5075 Rex: italic
  Autumn said that he was never to know, because there
  would be no living with him. I'll risk it.

5076 Rex: emot 37
  Well, he had his own little box. And somebody had a
  spare room. So we mailed him somewhere nice.

5077 Glenn: emot 38
  Ha, that's funny, that's just like what I...

5078 Glenn: emot 59
  No.

5079 Rex: emot 47
  It was your plan, word for word. You had it twelve days
  before anybody, and I sneered at it, and then I used it.
  There's a boy eating cake in 1713 because you thought he
  could do with a change.

5080 Glenn: emot 40
  I was RIGHT? I'm never right! Has somebody checked? Rex,
  I saved a kid with my MIND!

5081 Rex:
  You've driven into the duck pond.

5082 Glenn: emot 41
  Let it sink. Hey. You asked if I'd write him a song for
  the trip, and I know you didn't mean it, but I did one.
  I haven't shown anybody. It's short.

5083 Rex: emot 44
  I'd like to hear it. I'm as surprised as you are.

5084 Glenn: emot 48
  Oh Miguel, Miguel, you were not very well,
  You were purple and hard to get near.
  You set me on fire, and the smell was quite dire,
  And it's taken the hair off one ear.

5085 Rex:
  Well, it's all there. Oh, I'm sorry, there's more.

5086 Glenn: emot 47
  But I don't mind the dark, now I know who's up.

5087 Rex: emot 61
  ...Glenn, that line is good. It's really good.

5088 Glenn: emot 42
  That one? That's just a placeholder, it doesn't even
  rhyme. I'm changing it to something with 'gazelle.'

5089 Rex: emot 28
  Touch it and I'll have you exiled! Oh, help, I'm upside
  down, and here comes the combine harvester!

5090 Glenn: emot 29
  Hang on, my liege, I'm coming, I hate this, I'm coming!
  Over here, you big lawn mower! Take me instead! ...Okay,
  I'm soup. But you're clear.

5091 Rex: emot 37
  I've been rescued. At your interview you told me that
  every legend needs a prince, to get rescued and say one
  line. I have had it ready since September.

5092 Glenn: emot 50
  You remembered that? Aw, buddy, it's only a turnip, you
  don't have to... No, wait. Wait. I'm sitting on my cape.
  Okay. Go.

5093 Rex:
  Who was that remarkable man?

# Sora's ending. Nobody has been hurt for weeks.

5094 Rex: italic, emot 61
  Sora. Why, I haven't been to her door since New Year's.
  Nobody has been hurt, so I don't suppose anybody has.

# The infirmary. Glenn drums up business.

5095 Glenn:
  It's a bad one, Sora, right on the finger. Be honest.
  Will I ever play the guitar well?

5096 Sora: emot 57
  No. And that's red pen, Glenn. Yesterday it was jam.

5097 Glenn: emot 47
  Well, you keep sitting in here with all your bandages
  rolled. I thought you could use the business.

5098 Sora: emot 47
  That's sweet of you. But it's a very good thing when
  nobody needs me. I'm delighted. Have a lollipop.

5099 Rex:
  Good afternoon. Is the doctor in?

5100 Sora: emot 43
  Rex! Oh, good! I mean, oh dear. Glenn, get off the bed.

5101 Glenn: emot 61
  But I'm losing ink! ...Wait. He's combed his hair.

5102 Rex: emot 41
  Glenn, would you mind very much?

5103 Glenn: emot 35
  I'm cured! Don't mind me. Three's a crowd in the bush.

# Rex has nothing wrong with him.

5104 Sora:
  Now, then. Where does it hurt?

5105 Rex: emot 44
  Nowhere.

5106 Sora:
  You always say that the first time. You have to be asked
  twice. Where does it hurt, Rex?

5107 Rex:
  Still nowhere. You may look. I took the stairs very
  carefully, so that there should be no confusion.

5108 Sora: emot 42
  No fever. Ten fingers. Both pupils the same. Rex, there's
  nothing the matter with you at all. What are you doing
  here?

5109 Rex: emot 47
  I came to see you. Will you spend Friday with me?

5110 Sora: emot 41
  At the dance? Oh, I'd be no company. I'm down for the
  first aid table.

5111 Rex: italic
  Of course she is. Three hundred people in new shoes, and
  she'd see the whole evening from the ankles down.

5112 Rex:
  Let the nurse do it, and we'll go somewhere else. I mean
  it as a date. I'll wait outside while you think.

5113 Sora: emot 43
  (He came all the way up here, and he wasn't even
  bleeding!) Oh, no, wings, not the shelf-

5114 Rex:
  I heard a crash. Was that a no?

5115 Sora: emot 50
  That was the tongue depressors. It's a yes.

5116 Rex: emot 37
  Then I'll be at the gate after school. And you're to
  leave your doctor's bag at home.

5117 Sora: emot 45
  Not even the little one?

5118 Rex:
  I promise not to need it.

5119:
  Friday February 14, 2014

# The gate. They choose a place.

5120 Rex: italic
  Four days without so much as a paper cut. I have been
  eating everything with a spoon.

5121 Rex: italic, emot 37
  Here she comes, without the bag, and with no idea what to
  do with her hands.

5122 Sora:
  I keep thinking I've left an arm somewhere.

5123 Rex:
  That's the bag. You look very well without it.

5124 Sora:
  What's in the basket? Lift with your knees, please.

5125 Rex:
  That's for later. Where shall we go? The Pier?

5126 Sora: emot 54
  Nine sprains, and a man who swallowed a token.

5127 Rex:
  The clock tower, then? Tinder Street?

5128 Sora: emot 46
  Autumn's collarbone. Glenn, twice. I'm sorry, it's the
  only way I know the town. I stay in by the lamp, and
  people come and tell me where they fell.

5129 Rex:
  Isn't there anywhere that you've wondered about?

5130 Sora: emot 41
  Heron Park. I only ever go when somebody's on fire. Are
  there still ducks, in the daytime?

5131 Rex: emot 60
  ...

5132 Rex: italic
  She has put half this city back together, and not one of
  us has thought of taking her to see the ducks.

5133 Rex: emot 47
  Dozens. All in excellent health.

5134 Sora: emot 44
  Then I'd like that. Shall we run?

5135 Rex:
  No. That's the other thing we're going to try.

5136 Sora:
  Oh. How slowly does it go?

5137 Rex:
  About like this. Take my arm. No, not by the pulse.

# Heron Park. The ledger is settled.

5138 Sora:
  That one has a limp.

5139 Rex: emot 44
  That's how they walk. Come and sit down, and tell me how
  much I owe you in the ledger.

5140 Sora: emot 47
  Thirty-four puddings. But there's no hurry at all.

5141 Rex: emot 30
  Open the basket.

5142 Sora: emot 61
  It's full of little pots. Rows and rows of them. Rex,
  these are puddings.

5143 Rex: emot 43
  Thirty-four, and the interest is in the jar of sprinkles.
  I made them myself. Some of the later ones have set.

5144 Sora: emot 41
  You're paying it off. All of it, today.

5145 Rex:
  To the last spoonful. You may rule a line under me.

5146 Sora: emot 49
  ...

5147 Rex: emot 61
  Your wings have gone flat. Are you all right?

5148 Sora: emot 47
  Quite all right. What lovely puddings. Thank you.

5149 Rex: emot 55
  I'm told that one has to ask twice. Are you all right?

5150 Sora: emot 60
  I don't like pudding.

5151 Rex: emot 59
  I beg your pardon?

5152 Sora: italic
  And now he'll wait. It's what he did on our step in
  September. He just stays there until you tell him.

5153 Sora: emot 49
  I never have. They go to the orphanage, where they like
  caramel. I only picked pudding because it doesn't keep,
  so people have to bring it one at a time. I thought of it
  when I was six.

5154 Sora:
  If somebody owes you ten, that's ten times that they come
  to the door when they're well.

5155 Rex: emot 45
  And I have gone and brought them all at once.

5156 Sora:
  I had you worked out to last until the summer.

5157 Sora: emot 60
  I still light the lamp, you know. It's been six weeks. I
  know it's good that nobody knocks.

5158 Rex: emot 47
  But that's why I wanted it paid, Sora. I am going to
  knock tomorrow, and I didn't want you to think that it
  was about pudding.

5159 Sora: emot 61
  ...

5160 Rex: italic
  One wing has come up an inch, to listen.

5161 Sora: emot 41
  What would it be about?

5162 Rex:
  Nothing much. I'd want to know how you were.

5163 Sora:
  And once you knew?

5164 Rex:
  It might have changed by Sunday. I'd have to check.

5165 Rex:
  Here's a pen.

5166 Sora: emot 50
  'Rex. One bruise, two ribs, one heart, and sundries. Paid
  in full.' There. You don't owe me a thing in the world,
  and you're free to go. ...You might move up a bit, if
  you're not going.

# The park at sunset.

5167 Sora:
  Oh! It's all gone orange. Did I fall asleep?

5168 Rex: emot 37
  For an hour, on my shoulder. A little girl fell off her
  scooter, just over there.

5169 Sora: emot 61
  What? Where? Why didn't you wake me?

5170 Rex:
  Her father blew on it, and she got back on.

5171 Sora: emot 48
  That doesn't do anything. ...How nice. Five more minutes.

# The harbor. Wind under her wings.

5172 Sora:
  You can hear the dance from here. And all the boats have
  their lights on! Goodness, what a wind.

5173 Rex: emot 44
  It comes straight up the sea wall. That's why I brought
  you. Would you face it, and open your wings?

5174 Sora: emot 47
  They don't fly, Rex, they're only for other people to
  pat. We checked, off a shed.

5175 Rex:
  Yes, but Glenn was in charge. Give me both hands.

5176 Sora: emot 61
  If I turn an ankle, I haven't got my... Oh. It's getting
  in under the feathers. It's pulling.

5177 Rex:
  Lean on it. I won't let go.

5178 Sora: emot 59
  Rex. My shoes aren't touching. How high am I?

5179 Rex:
  About three inches.

5180 Sora: emot 43
  Three inches! Oh, you can see everything from up here! So
  that's what they're for. They were for me!

5181 Rex: emot 50
  It brings you almost level, so I can say it to your face.
  I wasn't quite honest on Monday, Doctor. I have got
  something, and it's worse when you're near.

5182 Sora: emot 50
  I know. I have both your wrists.

5183 Rex:
  Is it serious? You never lie about that.

5184 Sora: emot 48
  Very. It's love. I've had it myself since September, and
  I don't intend to treat either of us.

5185 Rex:
  Then stay up there a while. The wind's good till ten.

# Three years pass.

5186:
  I knocked on Saturday, and on Sunday, and I went on
  knocking. The puddings went to the orphanage, where some
  were eaten and the rest were drunk.

5187:
  My first act as Warden was to ruin a form. It has one box
  now, for everybody. Sora went to medical school, we got
  engaged, and the green lamp moved to our door, to show we
  were in.

5188:
  Tuesday January 17, 2017

# The Residence. A delivery.

5189 Sora:
  Rex, wake up. That was all six alarms, and it's no use
  pretending, I can see your pulse. I have an exam on the
  knee at nine, and there's a truck in the drive.

5190 Rex: emot 57
  ...

5191 Sora: emot 42
  They're unloading three flights of iron stairs onto the
  lawn. Is there something you'd like to tell me?

5192 Rex: emot 44
  Oh, good. That's the fire escape. The orphanage insists.

5193 Sora: emot 61
  But we can't adopt until I'm twenty-five! That's five
  years! I've only saved up for the bottom step!

5194 Rex: emot 47
  You wanted a loud house. We have sixty rooms, and I
  should like to hear every door slammed. Look under the
  desk, there's a small parcel too.

5195 Sora: emot 48
  It's a trumpet. Oh, Rex. It's going to be so awful.

5196 Rex:
  You're crying, Doctor. Where does it hurt?

5197 Sora: emot 37
  Nowhere. ...Go on. Ask me twice.

# Zack's ending. Somebody has to cook.

5198 Rex: italic, emot 47
  Zack. Somebody will be cooking for that dance, and I
  don't suppose that he'll have anyone next to him at all.

# The lower corridor. Rex applies for work.

5199 Zack:
  Rex. You eaten? Watch the sack, that's onions.

5200 Rex:
  I have, thank you. Is that for Friday?

5201 Zack: emot 44
  First of nine. Three hundred suppers, sitting down, and
  nobody has to be home by eight. All these years I've been
  taking plates off people before dessert.

5202 Rex:
  Who is helping you?

5203 Zack: emot 47
  Had six signed up. Then they got asked to the dance, one
  after another. Can't blame them.

5204 Rex: emot 44
  Then I should like to apply.

5205 Zack:
  That's kind. Isn't there somebody you want to take?

5206 Rex:
  I asked myself whom I'd like to spend the evening next
  to. It can't be helped if he's next to a stove.

5207 Zack:
  Well, now. What can you do?

5208 Rex:
  I can tell a dozen kinds of fork apart, and I know who
  goes in ahead of a bishop.

5209 Zack:
  Anything with food on it?

5210 Rex: emot 49
  No.

5211 Zack: emot 54
  It's onion soup, and every bowl gets a slice on top. I'm
  putting you on toast.

5212 Rex: emot 59
  Zack, you can't have heard. My best ever was beige, and
  the fire department sent a card.

5213 Zack: emot 44
  I heard. Three hundred slices. Bring an apron.

5214 Rex:
  I'll bring several.

5215:
  Friday February 14, 2014

# The cafeteria. Zack learns what the last oat square did.

5216 Rex:
  That's nine burnt, and one that I can't account for.

5217 Zack:
  You keep backing off and shutting your eyes. Stay by it,
  and use your nose. It smells like bread, and then all at
  once it smells like morning.

5218 Rex: emot 40
  ...Now? Oh! It's gold! Zack, it's gold on both sides!

5219 Zack: emot 44
  That's one. Here, I'll get this tray out of your way.

5220 Rex: emot 56
  Those are my oat squares. You're still making them?

5221 Zack: emot 49
  Habit. It's all I ever did, in that whole business.
  Snacks. New Year's night I saw the sky go purple, and I
  knew you were all under it. And I stood in my kitchen and
  washed a pan.

5222 Rex: italic, emot 61
  He doesn't know. We've told it a hundred times, and he
  was always off fetching the plates.

5223 Rex: emot 26
  Put down the ladle. Sora ate seven of those that night,
  and it's how she kept Glenn and Mars alive. Then it came
  to my turn, and I was empty.

5224 Rex:
  There was one left, stuck in the corner of the tin. I
  sent Miguel home on it, and Miguel shut the tear. It was
  seventeen years of Velloran, Zack, and your oat square
  ended it.

5225 Zack: emot 59
  ...

5226 Zack:
  The corner one? That one's mostly scrapings.

5227 Zack: emot 41
  I nearly didn't do it. I was tired, and I thought,
  seven's plenty. Had the bowl in the sink. Then I thought,
  no, somebody might want it.

5228 Rex: emot 47
  Somebody did.

5229 Zack: emot 48
  So I had a hand in it.

5230 Zack:
  Run down to the cellar for me, would you, Rex? We're
  short of onions. Take your time.

# Back from the errand.

5231 Rex:
  I took my time. This school has no cellar, and there are
  four sacks under your table.

5232 Zack: emot 47
  Yeah. Strong ones, too. Got me right in the eyes.

5233 Rex: emot 47
  All the way through the sacking? They must be very good
  onions.

5234 Zack:
  When I get my own place, it's staying open all night.
  I'll keep a jar of oat squares on the counter, for
  anybody who comes in empty.

5235 Zack:
  Could use a man on toast. Fridays, say.

5236 Rex: emot 48
  It's the first post I have ever been offered on merit.

5237 Zack:
  It's burning, Rex.

# The last slice.

5238 Rex:
  Three hundred! And one over, which I have plans for. I
  can't feel my feet, and my hair smells of soup.

5239 Zack:
  Let's see. Even, right out to the crust. I'd serve that.

5240 Rex: emot 50
  I have a medal for being born, you know. I'd trade.

5241 Zack:
  Get the other handle. And walk. Soup knows if you run.

# The Assembly Rooms. Supper is served.

5242 Rex:
  Soup, Miss Tara? Soup, Autumn? That's toast on the top. I
  made it. There is no need to Scan it, Marisa.

5243 Zack: emot 43
  Ten at night, and they've all finished, and nobody's
  reaching for a coat. Stand back, Rex. I've waited years
  to do this. WHO WANTS DESSERT?

5244 Rex:
  That's every hand in the room. Both of Karen's, and
  Ruby's tail.

# Midnight. Somebody asks Zack.

5245 Zack:
  Midnight, and every plate clean. That's everybody fed.
  You go on home, I'll start on the pots.

5246 Rex: emot 26
  It isn't everybody. I have been next to you since noon,
  and I was watching. Zack, have you eaten?

5247 Zack: emot 61
  Me? I, ah. Let me think. ...No.

5248 Rex: emot 47
  Then sit. That's the last of the soup. That's toast, for
  going around the bowl after. And the egg's because you
  look like you could use an egg.

5249 Zack: emot 48
  ...Oh. That's warm all the way down. Rex, is this what
  I've been doing to people?

# The ending with no partner. Rex's bedroom: nobody comes to mind.

5251 Rex: italic, emot 56
  The Lantern Dance is on Friday, and I am to ask somebody.
  It ought to be easy. I have eight friends, we have saved
  a city together, and I am on the most cordial terms with
  them all, so I need only pick out the

5252 Rex: italic
  one who is especially fond of me. There must be one. Sora
  said only last week that I was no trouble. And Autumn,
  who doesn't gush, has described me as 'around.' Well,
  something is sure to turn up.

5253:
  Friday February 14, 2014

# Class 2-B, on the day of the dance.

5254 Rex: italic
  Nothing has turned up.

5255 Rex: italic, emot 42
  I did go around them all, and they were very nice about
  it. Each of them had been so happy to think that I was
  going with one of the other seven.

5256 Rex: emot 44
  Good morning, everyone! I find that I'm free tonight, if
  any of you should need a prince for anything!

5257 Rex:
  ...

5258 Rex: italic, emot 57
  I have been put in charge of the coats.

# The roof. Rex works it out.

5259 Rex: italic
  Lunch. One can see ninety-four chimneys from up here.
  Yesterday it was ninety-three, so that's something.

5260 Rex: italic, emot 54
  Where did I go wrong? I'm sure I meant to get to know
  somebody. But when I look back, some of the things that
  I've said to people don't even sound like me.

5261 Rex: italic
  And it's always the same. Somebody asks me a question
  that matters, and the whole world stops. Two or three
  answers appear overhead, in boxes. I stand with my mouth
  ajar until one of them goes click.

5262 Rex: italic
  I had always supposed that that was thinking.

5263 Rex:
  ...

5264 Rex: italic, emot 61
  But once it stopped for twenty minutes, and when it
  started again I could distinctly hear a sandwich.

# The gate, after school. Rex has words with the player.

5265 Rex: italic
  I'll try an experiment. I shall finish this thought,

5266 Rex: italic
  and listen. There! Click.

5267 Rex: italic, emot 59
  It's coming from straight ahead. Good heavens. There's an
  enormous face.

5268 Rex: emot 26
  Excuse me. Yes, you, behind the glass, with the finger.

5269 Rex:
  Have you been choosing my answers? Since September?
  Without our even being introduced?

5270:
  ...

5271 Rex:
  It's no use holding still. I know all about that one. And
  you've just clicked again.

5272:
  ...

5273 Rex: emot 28
  Eight of them! Eight of the best people in the kingdom,
  and you only had to like one more than the rest! Were you
  trying to be fair? You have spread me over this school
  like one pat of butter on a whole loaf!

5274 Rex: emot 60, emot2 64
  I learned the polka for this. With a mop.

5275 Rex: emot 30, emot2 -1
  Well, you're dismissed. From now on I make my own
  decisions. Watch closely. I am going to turn around, with
  no help from anyone, and stride out through this-

5276 Rex: emot 45, snd_hit
  OW! Who shut the gate?

5277 Rex:
  ...You're reinstated.

5278 Rex: emot 47
  I suppose that was you in the park, too, when I moved. I
  did wonder where I'd got it from. I can forgive a good
  deal for that one.

5279 Rex:
  Now go back to September, please, and have a favorite. I
  shan't remember this, so you must be ashamed for us both.
  You'll find me in bed, with the toast on. Go on. Click.

# The bad ending. Rex holds still.

5280 Rex: italic
  If I keep quite still, it can't be my fault.

5281 Rex: italic, snd_hit2
  If I keep quite still, somebody will come and-

5282 Autumn:
  ...

5283 Rex:
  ...

5284 Marisa:
  ...

5285 Glenn:
  The fire's out. That's good, right? Where'd he go? That's
  just his ribbon. ...Why isn't Sora running?

# The park, afterward.

5286 Autumn:
  Kept it. Somebody tell him I kept it.

5287 Glenn:
  Autumn, come back! You can't go off all by yourself!

5288 Sora:
  Mars is dead. He went out with the fire. I have to say it
  out loud, or my hands will keep looking for him.

5289 Glenn:
  Then let them look! You fixed ME! I'll pay, Sora, I'll
  pay you all of them, I'll go to the store right now!

5290 Marisa: emot 60
  There's no reading, Glenn, from either of them. I have
  never seen it say nothing before.

5291 Marisa:
  The houses are safe. It's over. Rex, you haven't breathed
  for a long time. You can move now.

5292 Rex:
  Has anybody said who won?

# The first day of term.

5293:
  Twenty streets were saved, and never knew it. The funeral
  was on Saturday, with nothing to bury but a sword. Kira
  came down from the north, and stood at the back with his
  ribbon around her stiff hand.

5294:
  The splinter had gone with him, so the tear could never
  be shut. At eight that night the bell rang as usual.

5295:
  Monday January 6, 2014

# Rex's bedroom.

5296 Rex:
  ...

5297 Rex: italic, emot 49
  I was awake before the alarms. I lay and listened to all
  six of them run down.

5298: snd_knock
  *knock* *knock*

5299 Rex:
  Come in. I'm dressed.

5300 Marisa:
  Good morning. Two things. One, it is the first day of
  term, and we are expected to go. Two...

5301 Rex:
  What's two?

5302 Marisa:
  ...

5303 Marisa: emot 60
  Your tie is crooked. Shall I...

5304 Rex: emot 60
  No. Leave it, please. He always did it at the gate.

# Class 2-B. Tara counts heads.

5305 Tara:
  ...

5306 Tara: emot 49
  You'll have heard. Mars died on New Year's night, in
  Heron Park. I've had him down as late since December, and
  this morning the office made me change it. Sit still,
  please, while I count you.

5307 Tara: emot 60
  ...twenty-four, twenty-five. Twenty-five. That's... Yes.
  That's everybody. Excuse me.

5308:
  ...

5309 Rex: italic
  She was on time today. I suppose that there was nothing
  left to dread.

5310 Rex: italic, emot 60
  Nobody has taken the good window. There's a needle stuck
  in the edge of his desk, with wine-red thread in it. He
  must have wondered where he'd left it.

# Science. Glenn's song and Sora's ledger.

5311 Glenn:
  I wrote him a song. I thought it'd take me all week, and
  I'd have something to do. It took ten minutes.

5312 Sora:
  ...

5313 Rex:
  ...

5314 Glenn: emot 60
  It came out good, Rex. It scans and everything. I hate
  it. I want the bad ones back.

5315 Rex: emot 41
  I know. Sora, is that the ledger?

5316 Sora: emot 49
  I'm trying to close his page, and there's hardly anything
  on it. All those nights he knocked at my door, and he was
  always carrying somebody else.

5317 Rex:
  He told us that it didn't hurt.

5318 Sora: emot 60
  They all tell me that, and I look anyway. I asked him to
  open that hand in November. He said no, so nicely, and I
  went off and saw to some eyebrows.

5319 Rex:
  You couldn't have mended it.

5320 Sora:
  I don't know that. I only say things that I know, Rex,
  and I'm never going to be able to say that one.

5321 Glenn: emot 41
  Put the pen down, Sora. Leave his page open. I'll leave
  my window open too, tonight, and you don't have to say
  anything through it.

# The cafeteria.

5322 Zack:
  You eaten?

5323 Rex: emot 49
  I don't think I can, Zack.

5324 Zack: emot 49
  That's all right. Just sit by it. I made too much anyhow.
  I keep counting him in. He'd say he couldn't possibly,
  and he'd be holding out his bowl.

5325 Rex:
  I had one of your oat squares left, that night. I found
  it in my coat this morning. It's gone gray.

5326 Zack: emot 41
  They don't keep. You didn't need it, then?

5327 Rex: emot 60
  No. I didn't do anything.

# The library. Marisa checks her figures.

5328 Rex:
  The librarian says that you've missed three classes. You
  were on that page at breakfast.

5329 Marisa: emot 49
  I'm checking my figures. Autumn asked me for another way,
  Rex, and I said that I couldn't find one. If there is a
  mistake in here, I ought to know.

5330 Rex:
  And is there?

5331 Marisa: emot 60
  No. I have worn through the paper in two places. I keep
  getting it right.

5332 Rex:
  Then come home tonight and sleep.

5333 Marisa:
  I can't. I get down the list as far as twenty, 'Rex is
  all right,' and I can't check it off.

5334 Rex: emot 49
  No. I should leave that one blank for a while.

# The music room. There is no such song now.

5335 Rex:
  ...

5336 Rex: italic
  Ruby has a yellow dress on her lap, with the hem still
  pinned. Somebody is humming. Oh, it's me.

5337 Ruby: emot 56
  That's pretty. It's sort of violet... Did you make it up?

5338 Rex: emot 42
  It's the Lantern Boy, Ruby. The lullaby. You played it
  for us, the day we met. It was his favorite.

5339 Ruby: emot 42
  I played a waltz. I'm sorry, I know all the lullabies,
  and there isn't a Lantern Boy. There were only ever the
  three heroes. Has it got words?

5340 Rex: emot 54
  Of course it has. Everybody knows them.
  'Lantern Boy fell on New Year's night,
  Cross as a cat and burning bright...'
  Then, 'They pulled out his pins and they fed him on...'

5341 Ruby: emot 60
  Cake. Oh, I see. It's about Miguel.

5342 Ruby:
  That's kind, to make one up where he gets away, and
  somebody takes the pins out. I wish it had gone like
  that.

5343 Rex: emot 59
  It did go like that. He was there, he had always been
  there, and all I had to do was send him. And now the road
  has closed up. They'd both be...

5344 Ruby: emot 61
  Rex? You've gone all white. It's only a song.

# Class 2-B, after lessons. Karen has run out.

5345 Karen:
  Hi, Rex.

5346 Rex:
  Hello, Karen. ...Is that all?

5347 Karen: emot 60
  Yeah. I keep starting, and there isn't any more. Last
  night the noises came, and my brothers all looked at me
  to do the talking, and I couldn't. So they heard.

5348 Rex: emot 60
  I'm so sorry. Have you seen Autumn?

5349 Karen:
  She's outside the gate. She's been there since morning.
  She gets as far as the post, and then she stops.

5350 Karen: emot 41
  You should go, you're good at saying things. You look
  like you've thought of something.

5351 Rex: emot 49
  Yes. I have, now.

# The gate. Rex follows Autumn.

5352 Rex: italic
  There she goes, up the hill toward the Glasshouse,
  dragging Dolores by the neck.

5353 Rex: italic
  There was a way. It was in a song that I've known all my
  life, and he sang it to me himself. One word would have
  stopped her. One more minute and I might have heard it,
  and he'd be grumbling at the slush.

5354 Rex: italic, emot 26
  She has a right to know. I've always said so, about the
  truth. I was so angry with my aunt.

# The Glasshouse. Rex does not tell her.

5355 Autumn:
  ...

5356 Autumn: emot 42, emot2 64
  Don't know which ones get water. He never said.

5357 Rex:
  The ferns, I think. Autumn, I have to tell you-

5358 Autumn:
  Keep leaving room on my left. In doors. On the tram.

5359 Autumn: emot 60
  Every Sunday for five years I sharpened her. Told myself
  it was for monsters. He used to come and sit on the step
  and watch, and bring buns.

5360 Rex: emot 60
  He asked you to. You only did what he asked.

5361 Autumn:
  He was twelve! I was twelve! Should've pushed him in the
  harbor and told him not to be stupid!

5362 Autumn: emot 49
  He shut his eyes so I wouldn't have to see them. Being no
  trouble. Right to the end.

5363 Rex:
  I know. I saw.

5364 Autumn: emot 41, emot2 -1
  Going to ask you one thing. Only going to ask it once.

5365 Autumn:
  You know about time and all that. If I'd waited. If I'd
  been slower. Was there another way?

5366 Rex: italic, emot 49
  'They've all been caught, Rex.' She sat on my bed and
  held my hand. So this is how it looked from there.

5367 Rex: emot 55
  Give me your hand. No. There was no other way.

5368 Autumn:
  Swear.

5369 Rex:
  I swear. Marisa has checked and checked. Nobody could
  have saved him, and every child on those streets woke up
  on Thursday because of you.

5370 Rex:
  So you can go to sleep tonight.

5371 Autumn:
  ...

5372 Autumn: emot 47
  Okay. Thanks, Rex. What were you going to tell me?

5373 Rex:
  Only that it's nearly eight.

5374 Autumn:
  Yeah. Go on ahead, I'll catch up. Want to finish his
  ferns first.

5375 Autumn: italic, emot 49
  Rotten liar. Hand was shaking the whole time. ...Let him
  think it worked. One of us ought to get some sleep.

# The end caption and the closing cards.

5376:
  The End

5377 Rex:
  Average Red Magic: 47
  Average Blue Magic: 51
  Weapon: None
  Techs: Frost (Blue), Homeward (Both)

5378 Marisa:
  Average Red Magic: 42
  Average Blue Magic: 55
  Weapon: None
  Techs: Scan (Blue), Frost (Blue)

5379 Mars:
  Average Red Magic: 202
  Average Blue Magic: 185
  Weapon: Sword
  Techs: Sear (Blue), Flourish (Red)

5380 Autumn:
  Average Red Magic: 191
  Average Blue Magic: 102
  Weapon: Battle axe
  Techs: Sear (Blue), Timber (Red)

5381 Karen:
  Average Red Magic: 146
  Average Blue Magic: 72
  Weapon: Knuckles
  Techs: Spark (Blue), Match Point (Red)

5382 Ruby:
  Average Red Magic: 94
  Average Blue Magic: 188
  Weapon: None
  Techs: Spark (Blue), Frost (Blue), Zephyr (Blue)

5383 Glenn:
  Average Red Magic: 142
  Average Blue Magic: 75
  Weapon: Lance
  Techs: Zephyr (Blue), Encore (Red)

5384 Sora:
  Average Red Magic: 37
  Average Blue Magic: 183
  Weapon: None
  Techs: Mend (Blue), Renew (Blue)

5385 Zack:
  Average Red Magic: 43
  Average Blue Magic: 41
  Weapon: None
  Techs: Sear (Blue)
